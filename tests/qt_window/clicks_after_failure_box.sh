#!/usr/bin/env bash
# End-to-end test of the window program on a busy machine: after its failure
# box is closed with Enter, a click on "The end" at once ends the program.
#
# usage: clicks_after_failure_box.sh PROGRAM PRINT_CONTROL_PLACES LOCPATH [ROUNDS] [BUSY_LOOPS]
#   PROGRAM        the riemann-series executable
#   PRINT_CONTROL_PLACES  helper printing the controls' rectangles on the display
#   LOCPATH        folder holding the de_DE.UTF-8 locale
#   ROUNDS         how many starts of the program (20 unless given)
#   BUSY_LOOPS     how many busy loops run beside it (8 unless given)
# The environment variable PROGRAM_LAUNCHER, when set, names an emulator that
# the programs are started through (qemu-aarch64 in a cross build).
#
# Each round, under Xvfb at 96 dpi with no window manager and German numbers:
# start the program, type "abc" into Number, click "Calculate !", wait for the
# box, press Enter, click "The end" at once, and expect the program to end
# with exit code 0. In every other round the keyboard is on the window, not
# the box, when Enter comes. The busy loops are started here and stopped on the way
# out. Every round that fails says what was left on the screen.
set -uo pipefail

program=$1 control_places=$2 locales=$3 rounds=${4:-20} busy_loops=${5:-8}
launcher=()
[[ -n ${PROGRAM_LAUNCHER:-} ]] && launcher=("$PROGRAM_LAUNCHER")
source "$(dirname "$0")/../../scripts/lib/checks.sh"
source "$(dirname "$0")/../../scripts/lib/xvfb.sh"
time_scale=1
((${#launcher[@]})) && time_scale=4
# shellcheck disable=SC2034  # read by wait_for (scripts/lib/checks.sh)
WAIT_SCALE=$time_scale

scratch=$(mktemp -d)
pids=()
busy=()
cleanup() {
  for pid in "${busy[@]}" "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${busy[@]}" "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$scratch"
}
trap cleanup EXIT

start_xvfb "$scratch/xvfb.log" || exit 1
pids+=("$XVFB_PID")
printf 'Xft.dpi: 96\n' | xrdb -nocpp -merge

places=$("${launcher[@]}" "$control_places" "$program") || fail_and_exit "print_control_places failed"
title=$(sed -n 's/^title //p' <<<"$places")
[[ -n $title ]] || fail_and_exit "print_control_places gave no application title"
centre() { awk -v n="$1" '$1 == n {printf "%d %d", $2 + $4 / 2, $3 + $5 / 2}' <<<"$places"; }
read -r button1_x button1_y <<<"$(centre Button1)"
read -r button2_x button2_y <<<"$(centre Button2)"

mkdir -p "$scratch/config" "$scratch/work"
cd "$scratch/work" || exit 1
export XDG_CONFIG_HOME=$scratch/config LOCPATH=$locales LANG=C.UTF-8 LC_NUMERIC=de_DE.UTF-8
unset LC_ALL

for ((i = 0; i < busy_loops; ++i)); do
  bash -c 'while :; do :; done' &
  busy+=($!)
done
note "$rounds rounds beside $busy_loops busy loops"

box_window() { xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -1; }
box_is_open() { [[ -n $(box_window) ]]; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
# What is on the screen: the box, if any, and the window with the keyboard.
screen_state() { echo "box ${1:-none}, keyboard in $(xdotool getwindowfocus 2>/dev/null) (the window is $window)"; }

ended=0
for ((round = 1; round <= rounds; ++round)); do
  "${launcher[@]}" "$program" >"$scratch/program.log" 2>&1 &
  program_pid=$!
  pids+=("$program_pid")
  window=$(timeout $((20 * time_scale)) xdotool search --sync --onlyvisible --name "^Riemann series theorem " | head -1)
  if [[ -z $window ]]; then
    fail "round $round: the window did not appear: $(cat "$scratch/program.log")"
    kill "$program_pid" 2>/dev/null
    continue
  fi
  # The focus starts in Number with its text selected: typing replaces it.
  xdotool type --delay 20 "abc"
  click "$button1_x" "$button1_y"
  if ! wait_for 20 box_is_open; then
    fail "round $round: no box for abc"
    kill "$program_pid" 2>/dev/null
    continue
  fi
  # Enter and the click in one go. Every other round the window has the
  # keyboard when Enter comes, as when the box has not yet taken it over
  # (which it does only once the program has heard that the box is on the
  # screen, on a busy machine after an Enter typed as soon as it appeared).
  refocus=()
  ((round % 2 == 0)) && refocus=(windowfocus "$window")
  xdotool "${refocus[@]}" key Return mousemove --window "$window" "$button2_x" "$button2_y" click 1
  if wait_for 15 sh -c "! kill -0 $program_pid"; then
    wait "$program_pid"
    status=$?
    if ((status == 0)); then
      ended=$((ended + 1))
    else
      fail "round $round: exit code $status"
    fi
  else
    fail "round $round: still running 15 s after the click on The end: $(screen_state "$(box_window)")"
    kill "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
  fi
done
note "ended with exit code 0: $ended of $rounds"

end_checks "clicks after the failure box, $rounds rounds beside $busy_loops busy loops"
