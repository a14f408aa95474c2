#!/usr/bin/env bash
# End-to-end test of the window program under a real X server (Xvfb),
# driven with xdotool.
#
# usage: end_to_end.sh PROGRAM PRINT_CONTROL_PLACES CLOSE_REQUEST LOCPATH DPI WM [SCREENSHOT]
#   PROGRAM        the riemann-series executable
#   PRINT_CONTROL_PLACES  helper printing the controls' rectangles on the display
#   CLOSE_REQUEST  helper sending a window WM_DELETE_WINDOW
#   LOCPATH        folder holding the de_DE.UTF-8 locale
#   DPI            screen density given to the program through Xft.dpi
#   WM             "none", or "openbox" for a real window frame
#   SCREENSHOT     where to save a picture of the window at start (optional)
# The environment variable PROGRAM_LAUNCHER, when set, names an emulator that
# the three programs are started through (qemu-aarch64 in a cross build).
#
# Checks: the window appears at its place and size with its caption; typing
# and clicking "Calculate !" writes both documents; a bad text brings up the
# failure box under the application title and leaves the files alone; a
# change of the user's locale configuration while the program runs changes
# the decimal separator of the next press; "The end" and the window's close
# request (Alt+F4 under the window manager) end the program with exit code 0.
# Under the window manager, the failure box fits the screen for a text taller
# than the screen, shows its caption in full for a short message, and its stop
# icon has the size of the density.
# A document that is a pipe whose reader goes away brings up "I/O error 109."
# and the program keeps running.
#
# Environment: REARRANGE, the command-line front end (the expected bytes of a
# press). Needs dbus-daemon, at-spi2-core and gdbus for that case.
set -uo pipefail

program=$1 control_places=$2 close_request=$3 locales=$4 dpi=$5 wm=$6 screenshot=${7:-}
launcher=()
[[ -n ${PROGRAM_LAUNCHER:-} ]] && launcher=("$PROGRAM_LAUNCHER")
source "$(dirname "$0")/../../scripts/lib/checks.sh"
source "$(dirname "$0")/../../scripts/lib/xvfb.sh"
# Under an emulator the programs run several times slower (a 4800-letter
# text typed into a box takes tens of seconds): every wait for them is
# allowed four times as long.
time_scale=1
((${#launcher[@]})) && time_scale=4
# shellcheck disable=SC2034  # read by wait_for (scripts/lib/checks.sh)
WAIT_SCALE=$time_scale
caption="Riemann series theorem by the riemann-series developers"

scratch=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$scratch"
}
trap cleanup EXIT

start_xvfb "$scratch/xvfb.log" || exit 1
pids+=("$XVFB_PID")
printf 'Xft.dpi: %s\n' "$dpi" | xrdb -nocpp -merge
note "Xvfb on $DISPLAY at $dpi dpi, window manager: $wm"

if [[ $wm == openbox ]]; then
  openbox >"$scratch/openbox.log" 2>&1 &
  pids+=($!)
  wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    {
      echo "openbox did not start" >&2
      exit 1
    }
fi

# Where the program's controls are at this density.
places=$("${launcher[@]}" "$control_places" "$program") || {
  echo "print_control_places failed" >&2
  exit 1
}
# The application title, the caption of the failure box, as the program
# derives it from its own path.
title=$(sed -n 's/^title //p' <<<"$places")
[[ -n $title ]] || {
  echo "print_control_places gave no application title" >&2
  exit 1
}
seen_dpi=$(awk '$1 == "dpi" {print $2}' <<<"$places")
[[ $seen_dpi == "$dpi" ]] || fail "the program sees $seen_dpi dpi, not $dpi"
centre() { awk -v n="$1" '$1 == n {printf "%d %d", $2 + $4 / 2, $3 + $5 / 2}' <<<"$places"; }
read -r button1_x button1_y <<<"$(centre Button1)"
read -r button2_x button2_y <<<"$(centre Button2)"
if [[ $dpi == 96 ]]; then
  [[ "$button1_x $button1_y" == "180 168" ]] || fail "Calculate ! is not where the description puts it: $button1_x $button1_y"
else
  # Scaled: the centre lies outside the unscaled button (128..233, 144..193).
  ((button1_y > 193)) || fail "the controls are not scaled at $dpi dpi (Calculate ! centre $button1_x $button1_y)"
fi

# The user's locale: C (point) in the environment; the configuration file,
# absent at start, is where the change comes from.
mkdir -p "$scratch/config" "$scratch/work"
cd "$scratch/work" || exit 1
export XDG_CONFIG_HOME=$scratch/config LOCPATH=$locales LANG=C.UTF-8
unset LC_ALL LC_NUMERIC

program_pid=""
window=""
start_program() {
  "${launcher[@]}" "$program" >"$scratch/program.log" 2>&1 &
  program_pid=$!
  pids+=("$program_pid")
  window=$(timeout $((10 * time_scale)) xdotool search --sync --onlyvisible --name "^Riemann series theorem " | head -1)
  [[ -n $window ]] || {
    cat "$scratch/program.log" >&2
    echo "the window did not appear" >&2
    exit 1
  }
  # Under the window manager the window gets the keyboard a little after it
  # is shown, and keys sent before that go elsewhere: under an emulator a
  # tall text typed at once after the start brought up no box. Without a
  # window manager the keys go to the window under the pointer.
  if [[ $wm == openbox ]]; then
    wait_for 10 window_has_keyboard || fail "the window did not get the keyboard after its start"
  fi
}

# Waits for the program to end; sets exit_code ("running" if it did not).
wait_for_end() {
  exit_code=running
  wait_for 10 sh -c "! kill -0 $program_pid" || return
  wait "$program_pid"
  exit_code=$?
}

frame_extents() {
  if [[ $wm == none ]]; then
    echo "0 0 0 0"
    return
  fi
  xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ',' | tr -s ' '
}

client_geometry() {
  xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^ *Width/ {w=$NF} /^ *Height/ {h=$NF} END {print x, y, w, h}'
}

expected_geometry() {
  local left right top bottom
  read -r left right top bottom <<<"$(frame_extents)"
  [[ -n $bottom ]] || return 1
  echo "$((338 + left)) $((123 + top)) $((728 - left - right)) $((453 - top - bottom))"
}

geometry_is_right() {
  local expected
  expected=$(expected_geometry) || return 1
  [[ $(client_geometry) == "$expected" ]]
}

box_window() { xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -1; }
box_is_open() { [[ -n $(box_window) ]]; }
box_is_closed() { [[ -z $(box_window) ]]; }
# The box is gone and the main window has the keyboard again. Keys sent
# before the window is active once more were seen (under an emulator, where
# that moment comes late) to land in the Number box without its text being
# selected, so that "1,5" was added to the earlier "abc" instead of
# replacing it.
window_has_keyboard() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$window" ]]; }
box_closed_and_window_focused() { box_is_closed && window_has_keyboard; }

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# --- First run ------------------------------------------------------------
start_program
note "window $window"

[[ $(xdotool getwindowname "$window") == "$caption" ]] ||
  fail "caption is '$(xdotool getwindowname "$window")'"
if ! wait_for 5 geometry_is_right; then
  fail "client area at $(client_geometry), expected $(expected_geometry) (frame $(frame_extents))"
fi
note "client area $(client_geometry), frame extents $(frame_extents)"
[[ $(xdotool getactivewindow 2>/dev/null) == "$window" || $wm == none ]] || fail "the window is not active"

if [[ -n $screenshot ]]; then
  # The whole outer window, frame included.
  import -window root -crop 728x453+338+123 +repage "$screenshot" || fail "no screenshot"
fi

# The focus starts in the Number box with its text selected: typing replaces
# it; Tab twice reaches the epsilon box, which selects its text as well.
xdotool type --delay 20 "1.25"
xdotool key Tab Tab
xdotool type --delay 20 "0.01"
click "$button1_x" "$button1_y"
wait_for 10 test -s suma_r.txt || fail "Calculate ! wrote no summary"
wait_for 10 test -s sum_rearranged.tex || fail "Calculate ! wrote no document"
grep -q "1\.25" suma_r.txt 2>/dev/null || fail "the summary does not show the target 1.25: $(cat suma_r.txt 2>/dev/null)"
box_is_closed || fail "a message box appeared after a good press"

# A bad text: the failure box under the application title; the files stay.
before=$(md5sum sum_rearranged.tex suma_r.txt)
xdotool key shift+Tab
xdotool type --delay 20 "abc"
xdotool key Tab Return
wait_for 10 box_is_open || fail "no message box for the text abc"
[[ $(md5sum sum_rearranged.tex suma_r.txt) == "$before" ]] || fail "a failed press changed the files"
xdotool key Return
wait_for 10 box_closed_and_window_focused || fail "the message box did not close on Return, or the window did not get the keyboard back"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended after the failure"

# The default text with a comma fails under the point ...
xdotool key shift+Tab
xdotool type --delay 20 "1,5"
xdotool key Tab Tab
xdotool type --delay 20 "0,01"
xdotool key shift+Tab Return
wait_for 10 box_is_open || fail "no message box for 1,5 under a point locale"
xdotool key Return
wait_for 10 box_closed_and_window_focused || fail "the message box did not close, or the window did not get the keyboard back"

# ... and reads once the user's configuration asks for German numbers.
rm -f suma_r.txt
printf 'LANG=C.UTF-8\nLC_NUMERIC=de_DE.UTF-8\n' >"$XDG_CONFIG_HOME/locale.conf"
box_or_summary() { box_is_open || test -s suma_r.txt; }
read_with_comma() {
  # The change is noticed asynchronously; a press that still fails is
  # answered and repeated. The button is clicked, not pressed by a key:
  # without a window manager the keyboard focus may not yet be back in the
  # window after the box closed. Each press is followed until it has shown
  # its box or written its summary, however slow the machine.
  click "$button1_x" "$button1_y"
  wait_for 10 box_or_summary || return 1
  if box_is_open; then
    xdotool key Return
    wait_for 5 box_is_closed
    return 1
  fi
  grep -q "1\.5" suma_r.txt
}
wait_for 30 read_with_comma || fail "the press did not follow the new decimal separator"

# "The end" ends the program with exit code 0.
click "$button2_x" "$button2_y"
wait_for_end
[[ $exit_code == 0 ]] || fail "after The end: exit code $exit_code"

# --- Second run: the window's close request -------------------------------
rm -f "$XDG_CONFIG_HOME/locale.conf"
start_program
wait_for 5 geometry_is_right || fail "second start: client area at $(client_geometry)"
if [[ $wm == openbox ]]; then
  xdotool key alt+F4
else
  "${launcher[@]}" "$close_request" "$window" || fail "could not send the close request"
fi
wait_for_end
[[ $exit_code == 0 ]] || fail "after the close request: exit code $exit_code"

# --- The failure box under the window manager ------------------------------
# Counts the pixels of a screen rectangle (X Y W H) that match an awk test of
# the red, green and blue values r, g, b (0 to 255).
count_pixels() {
  import -window root -crop "${3}x${4}+${1}+${2}" +repage -depth 8 txt:- 2>/dev/null |
    awk -F'[(,)]' "NR > 1 { r = \$3; g = \$4; b = \$5; if ($5) n++ } END { print n + 0 }"
}

# The extent (first and last column, counted from X) of the pixels of a
# rectangle that match an awk test, as "FIRST LAST", or "" when none does.
pixel_columns() {
  import -window root -crop "${3}x${4}+${1}+${2}" +repage -depth 8 txt:- 2>/dev/null |
    awk -F'[(,):]' "NR > 1 { x = \$1; r = \$4; g = \$5; b = \$6; if ($5) {
            if (first == \"\" || x < first) first = x; if (x > last) last = x } }
            END { if (first != \"\") print first, last }"
}

# A window's client area (X Y W H) and its frame (LEFT RIGHT TOP BOTTOM).
client_of() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^ *Width/ {w=$NF} /^ *Height/ {h=$NF} END {print x, y, w, h}'
}
frame_of() { xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ',' | tr -s ' '; }

# The near-white pixels of a window's title bar: the caption's letters (the
# window menu's icon and the buttons are the same for every window).
title_letters() {
  local x y w h left right top bottom
  read -r x y w h <<<"$(client_of "$1")"
  read -r left right top bottom <<<"$(frame_of "$1")"
  count_pixels "$((x - left))" "$((y - top))" "$((w + left + right))" "$top" 'r >= 235 && g >= 235 && b >= 235'
}

# Pastes a text where the keyboard is (Ctrl+V), from a clipboard that xclip
# holds until the window has taken the text.
paste_into_the_window() {
  printf '%s' "$1" >"$scratch/clipboard"
  xclip -quiet -selection clipboard -in "$scratch/clipboard" >/dev/null 2>&1 &
  local holder=$!
  pids+=("$holder")
  wait_for 10 clipboard_holds "$1" || fail "xclip did not take the text"
  xdotool key ctrl+v
}
clipboard_holds() { [[ $(xclip -selection clipboard -out 2>/dev/null) == "$1" ]]; }

# Whether box $1, frame included, lies inside a screen of $2 x $3.
box_fits_the_screen() {
  local x y w h left right top bottom
  read -r x y w h <<<"$(client_of "$1")"
  read -r left right top bottom <<<"$(frame_of "$1")"
  [[ -n $bottom ]] && ((x - left >= 0 && y - top >= 0 && x + w + right <= $2 && y + h + bottom <= $3))
}

check_failure_box() {
  note "failure box: fit, caption and icon"
  mkdir -p "$scratch/box" && cd "$scratch/box" || return
  start_program
  local screen_w screen_h
  read -r screen_w screen_h <<<"$(xdotool getdisplaygeometry)"

  # A text whose message is taller than the screen: the box stays inside
  # it and its OK button takes the keyboard and the mouse. It is pasted:
  # typed key by key, its 4800 characters took the window longer than two
  # minutes under an emulator on two busy processors.
  paste_into_the_window "$(printf 'abc %.0s' $(seq 1200))"
  xdotool key Tab Return
  if wait_for 30 box_is_open; then
    local box x y w h left right top bottom
    box=$(box_window)
    # The window manager may show the box first where it asked to be and
    # move it inside the screen a moment after.
    wait_for 5 box_fits_the_screen "$box" "$screen_w" "$screen_h"
    read -r x y w h <<<"$(client_of "$box")"
    read -r left right top bottom <<<"$(frame_of "$box")"
    note "box for a tall text: client ${w}x${h}+${x}+${y}, frame $left $right $top $bottom, screen ${screen_w}x${screen_h}"
    ((x - left >= 0 && y - top >= 0 && x + w + right <= screen_w && y + h + bottom <= screen_h)) ||
      fail "the box for a tall text leaves the screen: ${w}x${h}+${x}+${y} with frame $left $right $top $bottom"
    xdotool key Return
    wait_for 10 box_closed_and_window_focused || fail "Return did not close the box for a tall text, or the window did not get the keyboard back"
  else
    fail "no message box for a tall text"
  fi
  # The focus is back on "Calculate !".
  xdotool key Return
  if wait_for 30 box_is_open; then
    # OK lies at the box's bottom right, inside the box's margins.
    box=$(box_window)
    read -r x y w h <<<"$(client_of "$box")"
    xdotool mousemove "$((x + w - 40))" "$((y + h - 20))" click 1
    if ! wait_for 10 box_closed_and_window_focused; then
      fail "a click on OK did not close the box for a tall text, or the window did not get the keyboard back"
      xdotool key Return
      wait_for 10 box_is_closed
    fi
  else
    fail "no second message box for a tall text"
  fi

  # A short message ("I/O error 5.": the document's name is taken by a
  # folder). The reference is the caption as the window manager draws it
  # on the wide main window, which is active as the box will be.
  local reference letters
  xdotool set_window --name "$title" "$window"
  sleep 0.5
  reference=$(title_letters "$window")
  xdotool set_window --name "$caption" "$window"
  sleep 0.3
  mkdir sum_rearranged.tex
  xdotool key shift+Tab
  xdotool type --delay 20 "1.5"
  xdotool key Tab Tab
  xdotool type --delay 20 "0.01"
  xdotool key shift+Tab Return
  if wait_for 10 box_is_open; then
    box=$(box_window)
    sleep 0.5
    letters=$(title_letters "$box")
    note "caption letters: $letters in the box, $reference on a wide title bar"
    ((reference > 0 && letters >= reference * 95 / 100)) ||
      fail "the window manager shortened the box's caption ($letters of $reference caption pixels)"
    # The stop icon: the extent of its red, as wide as the icon's size
    # at this density less its shadow and rim.
    read -r x y w h <<<"$(client_of "$box")"
    local icon=$(((32 * dpi + 48) / 96)) red
    red=$(pixel_columns "$x" "$y" "$((w / 3))" "$h" 'r >= 180 && g <= 90 && b <= 90')
    local red_width=0
    [[ -n $red ]] && red_width=$((${red#* } - ${red% *} + 1))
    note "stop icon: red over $red_width columns, icon size $icon"
    ((red_width >= icon * 4 / 5 && red_width <= icon)) || fail "the stop icon is not $icon pixels: its red spans $red_width"
    xdotool key Return
    wait_for 10 box_is_closed || fail "the box for a short message did not close"
  else
    fail "no message box for a folder in the document's place"
  fi
  click "$button2_x" "$button2_y"
  wait_for_end
  [[ $exit_code == 0 ]] || fail "after the failure boxes and The end: exit code $exit_code"
}
[[ $wm == openbox ]] && check_failure_box
# --- Third run: a document that is a pipe whose reader goes away -----------
# The reader takes one byte and leaves, so a later write of the document meets
# a broken pipe. The program must show the failure box with "I/O error 109."
# and keep running rather than die of SIGPIPE; the next press, once the pipe
# is gone, writes both documents as the front end writes them for the same
# texts. The box's text is read through the accessibility interface (AT-SPI),
# on a D-Bus session bus of this case's own.
broken_pipe_case() {
  [[ -x ${REARRANGE:-} ]] || {
    fail "REARRANGE must name the front end"
    return
  }
  local here=$scratch/broken-pipe
  mkdir -p "$here/expected" "$here/runtime" && chmod 700 "$here/runtime" && cd "$here" ||
    {
      fail "no folder for the broken-pipe case"
      return
    }
  # The accessibility bus that the session bus starts on demand puts its
  # socket there, and ends with the session bus.
  export XDG_RUNTIME_DIR=$here/runtime
  local bus
  bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || {
    fail "no D-Bus session bus"
    return
  }
  pids+=("$(sed -n 2p <<<"$bus")")
  DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
  export DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  export LC_NUMERIC=de_DE.UTF-8

  mkfifo sum_rearranged.tex || {
    fail "mkfifo failed"
    return
  }
  # Waits in its open for a writer, so the program's open finds a reader.
  head -c 1 sum_rearranged.tex >"$here/pipe-byte" &
  pids+=($!)
  start_program
  xdotool type --delay 20 "0,5"
  xdotool key Tab Tab
  xdotool type --delay 20 "1E-13"
  click "$button1_x" "$button1_y"
  if wait_for 20 box_is_open; then
    wait_for 10 box_says "I/O error 109." ||
      fail "the box does not say I/O error 109. under $title: $(boxes_as_seen)"
    # shellcheck disable=SC1003  # the document's first byte is a backslash
    [[ $(cat "$here/pipe-byte") == '\' ]] || fail "the reader did not get the document's first byte"
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended after the broken pipe"
    xdotool key Return
    wait_for 10 box_is_closed || fail "the broken-pipe box did not close"
    [[ ! -e suma_r.txt ]] || fail "the failed press wrote a summary"

    rm -f sum_rearranged.tex
    click "$button1_x" "$button1_y"
    (cd expected && "${launcher[@]}" "$REARRANGE" 0,5 1E-13) || fail "the front end failed on 0,5 and 1E-13"
    wait_for 20 cmp -s suma_r.txt expected/suma_r.txt || fail "the press after the pipe wrote no summary like the front end's"
    cmp -s sum_rearranged.tex expected/sum_rearranged.tex ||
      fail "the press after the pipe wrote a document unlike the front end's ($(wc -c <sum_rearranged.tex) bytes)"
    box_is_closed || fail "a message box appeared after the press without the pipe"
    click "$button2_x" "$button2_y"
  else
    fail "no message box for the broken pipe"
  fi
  wait_for_end
  [[ $exit_code == 0 ]] || fail "after the broken-pipe case: exit code $exit_code"
  unset LC_NUMERIC DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON XDG_RUNTIME_DIR
  cd "$scratch/work" || exit 1
}

# One AT-SPI call on the accessibility bus; prints its answer.
accessibility_call() {
  local destination=$1 path=$2
  shift 2
  gdbus call --address "$accessibility_bus" --dest "$destination" --object-path "$path" --method "$@"
}
accessible_role() {
  accessibility_call "$1" "$2" org.a11y.atspi.Accessible.GetRoleName | sed -n "s/^('\(.*\)',)\$/\1/p"
}
accessible_name() {
  accessibility_call "$1" "$2" org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible Name |
    sed -n "s/^(<[\"']\(.*\)[\"']>,)\$/\1/p"
}
accessible_text() {
  accessibility_call "$1" "$2" org.a11y.atspi.Text.GetText -- 0 -1 | sed -n "s/^([\"']\(.*\)[\"'],)\$/\1/p"
}
accessible_children() {
  accessibility_call "$1" "$2" org.a11y.atspi.Accessible.GetChildren | grep -o "'/org/a11y/atspi/[^']*'" | tr -d "'"
}

# Prints "box|caption" for each message box (an alert or a dialog) that the
# applications on the accessibility bus show, "role|name" for each control in
# it and "text content|text" for its text areas.
boxes_as_seen() {
  accessibility_bus=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress | sed -n "s/^('\(.*\)',)\$/\1/p")
  [[ -n $accessibility_bus ]] || return 1
  local application window control
  for application in $(accessibility_call org.a11y.atspi.Registry /org/a11y/atspi/accessible/root \
    org.a11y.atspi.Accessible.GetChildren | grep -o "':[0-9.]*'" | tr -d "'"); do
    for window in $(accessible_children "$application" /org/a11y/atspi/accessible/root); do
      case $(accessible_role "$application" "$window") in
        "alert message" | dialog) ;;
        *) continue ;;
      esac
      echo "box|$(accessible_name "$application" "$window")"
      for control in $(accessible_children "$application" "$window"); do
        local role
        role=$(accessible_role "$application" "$control")
        echo "$role|$(accessible_name "$application" "$control")"
        # The box's message is the content of its read-only text area.
        if [[ $role == text ]]; then
          echo "text content|$(accessible_text "$application" "$control")"
        fi
      done
    done
  done
}

# Whether a message box under the application title shows this text.
box_says() {
  local seen
  seen=$(boxes_as_seen) || return 1
  grep -qxF "box|$title" <<<"$seen" && grep -qxF "text content|$1" <<<"$seen"
}

broken_pipe_case

end_checks "window end-to-end at $dpi dpi, window manager $wm"
