#!/usr/bin/env bash
# Measures the time from start to the window shown, and the peak memory up
# to then, of the window program against two floors under its own Xvfb (no
# window manager): a minimal Qt 6 program showing one empty window, and one
# showing the same six controls in the same font built in plain code. Prints
# each program's medians and the program's ratios against both floors.
#
# usage: bench/startup/measure_startup.sh [BUILD-DIR] [RUNS]
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
runs=${2:-30}
program=$build/bin/riemann-series
empty_window=$build/bin/minimal_window
plain_form=$build/bin/plain_form
timer=$build/bin/startup_timer
for file in "$program" "$empty_window" "$plain_form" "$timer"; do
  [[ -x $file ]] || {
    echo "missing $file: build the targets riemann-series, minimal_window, plain_form and startup_timer" >&2
    exit 1
  }
done

scratch=$(mktemp -d)
source "$(dirname "$0")/../../scripts/lib/xvfb.sh"
trap 'kill $XVFB_PID 2>/dev/null; wait $XVFB_PID 2>/dev/null; rm -rf "$scratch"' EXIT
start_xvfb "$scratch/xvfb.log" || exit 1

# The programs run in the scratch folder; their output is not of interest.
cd "$scratch"
export XDG_RUNTIME_DIR=$scratch
"$timer" "$runs" "$empty_window" "$plain_form" "$program" | tail -5
