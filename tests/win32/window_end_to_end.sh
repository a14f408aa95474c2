#!/usr/bin/env bash
# End-to-end test of the Windows window program under wine and Xvfb, driven
# with xdotool; the Windows counterpart of tests/qt_window/end_to_end.sh.
#
# usage: window_end_to_end.sh BUILD DPI [SCREENSHOT]
#   BUILD       a build folder of scripts/cross/windows-build.sh
#   DPI         the screen density, wine's LogPixels setting
#   SCREENSHOT  where to save a picture of the window at start (optional)
#
# Checks: caption, place and size of the window, the controls' places
# (scaled by the measured text height at another density), the focus and
# selection at start, Tab and Shift+Tab order, the arrow keys on a button,
# Enter and Space, Escape; a press (keyboard and mouse) that writes the
# bytes of the Linux front end; a bad text bringing up a box captioned
# "riemann-series" that touches no file; a change of the regional decimal
# separator, made inside the running program's process and announced with
# WM_SETTINGCHANGE, used by the next press; a deleted working folder
# ("Invalid filename."); "The end", the close button and Alt+F4 ending the
# program with exit code 0.
set -uo pipefail

build=$(cd "$1" && pwd) dpi=$2 screenshot=${3:-}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
bin=$build/bin
source "$source_dir/scripts/lib/reference-build.sh"
linux_rearrange=$(reference_rearrange)
caption="Riemann series theorem by the riemann-series developers"
title=riemann-series

source "$source_dir/scripts/lib/checks.sh"
FAIL_CONTEXT="($dpi dpi)"
# Each poll of the window starts a wine process.
WAIT_INTERVAL=0.1

scratch=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  stop_wine_prefix
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$scratch"
}
trap cleanup EXIT

source "$source_dir/scripts/lib/xvfb.sh"
source "$source_dir/scripts/lib/wine-prefix.sh"
start_xvfb "$scratch/xvfb.log" || exit 1
pids+=("$XVFB_PID")
start_wine_prefix "$build/wine" || exit 1
for key in 'HKCU\Control Panel\Desktop' 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
  run_wine reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
done
# Wine reads the density when its server starts: start it again.
stop_wine_prefix
start_wine_prefix "$build/wine" || exit 1
set_decimal_separator ","
note "Xvfb on $DISPLAY, wine's LogPixels $dpi"

# The places, texts and focus of the window with caption $1, in $scratch/places.
places() {
  run_wine "$bin/print_window_controls.exe" "${1:-$caption}" >"$scratch/places.crlf" 2>/dev/null || return 1
  tr -d '\r' <"$scratch/places.crlf" >"$scratch/places"
}
line() { sed -n "s/^$1 //p" "$scratch/places" | head -n 1; }
control() { line "control $1" | cut -d' ' -f1-4; }
focus() { places && line focus; }
focus_is() { [[ $(focus) == "$1" ]]; }

work=$scratch/work
program_pid=""
start_program() {
  mkdir -p "$work"
  (cd "$work" && exec "$WINE" "$bin/riemann-series.exe") &
  program_pid=$!
  wait_for 30 places || {
    fail "the window did not appear"
    return 1
  }
  wait_for 10 focus_is tr || fail "the focus is not in tr at start"
}
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
# Waits for the program's end and checks its exit code.
expect_ended() {
  local how=$1 code
  if ! wait_for 10 program_ended; then
    fail "$how did not end the program; the window: $(places && line window), focus $(line focus)"
    kill "$program_pid"
  fi
  wait "$program_pid"
  code=$?
  [[ $code == 0 ]] || fail "$how: exit code $code"
}
key() {
  xdotool key --clearmodifiers "$@"
  sleep 0.3
}
type_text() {
  xdotool type --delay 30 "$1"
  sleep 0.3
}
click_control() {
  local x y w h
  places || {
    fail "no window to click $1 in"
    return
  }
  read -r x y w h <<<"$(control "$1")"
  xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
  sleep 0.3
}
# The bytes the Linux front end writes for these texts under the locale.
expected_documents() { # LOCALE TARGET EPSILON
  rm -rf "$scratch/expected"
  mkdir -p "$scratch/expected"
  (cd "$scratch/expected" && LC_ALL=$1 "$linux_rearrange" "$2" "$3")
}
documents_written() { [[ -s $work/suma_r.txt ]]; }
expect_documents_as_linux() {
  local what=$1
  wait_for 20 documents_written || {
    fail "$what wrote no documents"
    return
  }
  sleep 0.5
  for name in sum_rearranged.tex suma_r.txt; do
    cmp -s "$work/$name" "$scratch/expected/$name" || fail "$what: $name differs from the Linux front end's"
  done
}
remove_documents() { rm -f "$work/sum_rearranged.tex" "$work/suma_r.txt"; }
expect_no_documents() {
  sleep 1
  [[ ! -e $work/sum_rearranged.tex && ! -e $work/suma_r.txt ]] || fail "$1 wrote a file"
}
# A failure box captioned with the application title, with this text.
expect_box() {
  local text=$1
  wait_for 10 places "$title" || {
    fail "no box captioned '$title' for '$text'"
    return
  }
  [[ $(line message) == "$text" ]] || fail "box text '$(line message)', expected '$text'"
  key Return
  wait_for 10 bash -c "! xdotool search --name '^$title\$'" || fail "the box did not close"
}

start_program || exit 1
sleep 1
if [[ -n $screenshot ]]; then
  import -window root -crop 728x453+338+123 +repage "$screenshot" && note "screenshot $screenshot"
fi

[[ $(places && line dpi) == "$dpi" ]] || fail "the screen's density is $(line dpi), not $dpi"
note "caption, place and size"
xdotool search --name "^$caption\$" >/dev/null || fail "no X window with the caption"
places
[[ $(line window) == "338 123 728 453" ]] || fail "outer place and size $(line window)"
read -r client_x client_y _ <<<"$(line client)"

note "controls: stored places scaled by the measured text height"
read -r _ _ _ edit_height <<<"$(control tr)"
text_height=$((edit_height - 8))
if [[ $dpi == 96 ]]; then
  [[ $text_height == 21 ]] || note "text height $text_height at 96 dpi: the substitute font differs, the controls are scaled"
else
  ((text_height > 21)) || fail "text height $text_height at $dpi dpi is not larger than at 96"
fi
scale() { echo $((($1 * text_height * 2 + 21) / 42)); } # MulDiv, rounded
expect_place() {                                        # NAME LEFT TOP WIDTH HEIGHT (stored); HEIGHT "text" for edit boxes
  local name=$1 left top right bottom
  left=$(scale "$2")
  top=$(scale "$3")
  right=$(scale $(($2 + $4)))
  bottom=$(scale $(($3 + $5)))
  local height=$((bottom - top))
  [[ $6 == edit ]] && height=$edit_height
  local wanted="$((client_x + left)) $((client_y + top)) $((right - left)) $height"
  [[ $(control "$name") == "$wanted" ]] || fail "$name at $(control "$name"), expected $wanted"
}
expect_place tr 160 24 161 29 edit
expect_place tepsilon 160 72 153 29 edit
expect_place Button1 128 144 105 49 button
expect_place Button2 280 144 105 49 button
for label in Label1 Label2; do
  read -r _ _ lw lh <<<"$(control $label)"
  [[ $lh == "$text_height" && $lw -gt 0 ]] || fail "$label is $lw x $lh, not its text's size"
done
[[ $(line "control Label1" | cut -d' ' -f5-) == Number && $(line "control Button1" | cut -d' ' -f5-) == "Calculate !" ]] ||
  fail "control texts"
[[ $(line "selection tr") == "0 11" ]] || fail "tr's text is not selected at start: $(line "selection tr")"

note "a client area smaller than the controls scrolls; resizing moves no control"
run_wine "$bin/print_window_controls.exe" "$caption" 300 160 >/dev/null
places
[[ $(line scrollbars) == "1 1" ]] || fail "no scroll bars in a 300 x 160 window: $(line scrollbars)"
[[ $(control tr | cut -d' ' -f1-2) == "$(scale 160 | xargs expr "$client_x" +) $(scale 24 | xargs expr "$client_y" +)" ]] ||
  fail "resizing moved tr to $(control tr)"
run_wine "$bin/print_window_controls.exe" "$caption" 728 453 >/dev/null
places
[[ $(line scrollbars) == "0 0" ]] || fail "scroll bars left in the full-size window: $(line scrollbars)"

note "Tab order, arrows, Escape"
key Tab
focus_is Button1 || fail "Tab from tr reached $(focus), not Button1"
key Tab
focus_is tepsilon || fail "second Tab reached $(focus)"
[[ $(line "selection tepsilon") == "0 5" ]] || fail "tepsilon's text not selected on Tab"
key Tab
focus_is Button2 || fail "third Tab reached $(focus)"
key Tab
focus_is tr || fail "Tab did not wrap around to tr"
key shift+Tab
focus_is Button2 || fail "Shift+Tab from tr reached $(focus)"
key Left
focus_is tepsilon || fail "Left on Button2 reached $(focus), not tepsilon"
key shift+Tab
focus_is Button1 || fail "Shift+Tab from tepsilon reached $(focus)"
key Right
focus_is tepsilon || fail "Right on Button1 reached $(focus), not tepsilon"
key shift+Tab
key Escape
places "$caption" || fail "Escape closed the window"

note "Enter in an edit box starts no run; Enter and Space on Calculate do"
expected_documents de_DE.UTF-8 1,618033989 0,001
key Tab
focus_is tepsilon || fail "focus $(focus)"
key Return
expect_no_documents "Enter in tepsilon"
key shift+Tab
focus_is Button1 || fail "focus $(focus)"
key Return
expect_documents_as_linux "Enter on Calculate"
remove_documents
key space
expect_documents_as_linux "Space on Calculate"
remove_documents
click_control Button1
expect_documents_as_linux "a click on Calculate"
remove_documents

note "a bad text: a box under the application title, no file"
click_control tr
key ctrl+a
xdotool key --clearmodifiers Home shift+End
sleep 0.2
type_text abc
click_control Button1
expect_box "'abc' is not a valid floating point value."
expect_no_documents "the bad text"
focus_is Button1 || fail "the focus did not go back to Calculate after the box: $(focus)"

note "the regional decimal separator changes while the program runs"
# Wine keeps the regional settings that a process has read in a cache of
# that process, which only SetLocaleInfo in the same process updates: the
# change is made in the registry and, through a hook in the window's thread,
# inside the program's process too, as Windows makes it for every process.
# Then the broadcast: the window re-reads the separator, and the next press
# reads with the point.
set_decimal_separator "."
run_wine "$bin/change_separator_in_window.exe" "$caption" "." ||
  fail "the separator could not be set inside the program's process"
run_wine "$bin/settings_changed.exe" || fail "the settings change could not be broadcast"
places || fail "the window is gone after the settings change"
expected_documents C 1.5 0.01
click_control tr
xdotool key --clearmodifiers Home shift+End
type_text 1.5
key Tab
key Tab
type_text 0.01
click_control Button1
expect_documents_as_linux "a press after the separator changed to the point"
remove_documents
note "a working folder that was deleted"
rm -rf "$work"
click_control tr
xdotool key --clearmodifiers Home shift+End
type_text 1.5
key Tab
key Tab
type_text 0.01
click_control Button1
expect_box "Invalid filename."
mkdir -p "$work"

note "The end"
click_control Button2
expect_ended '"The end"'

note "the separator of the regional settings at the next start; the close button"
start_program && {
  click_control tr
  xdotool key --clearmodifiers Home shift+End
  type_text 2.5
  key Tab
  key Tab
  type_text 0.01
  expected_documents C 2.5 0.01
  click_control Button1
  expect_documents_as_linux "the press with the separator '.'"
  remove_documents
  set_decimal_separator ","
  places
  read -r close_x close_y <<<"$(line closebutton)"
  # Pressed and released apart: wine tracks the press on a caption button
  # until the release, as Windows does.
  xdotool mousemove "$close_x" "$close_y"
  sleep 0.5
  xdotool mousedown 1
  sleep 0.2
  xdotool mouseup 1
  expect_ended "the close button"
}

note "Alt+F4"
start_program && {
  key alt+F4
  expect_ended "Alt+F4"
}

end_checks "window end-to-end at $dpi dpi"
