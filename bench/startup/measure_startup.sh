#!/usr/bin/env bash
# Measures the time from start to the window shown of the window program
# against a minimal Qt 6 program showing one empty window, under its own
# Xvfb (no window manager), and prints the ratio of the medians.
#
# usage: bench/startup/measure_startup.sh [BUILD-DIR] [RUNS]
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
runs=${2:-30}
program=$build/bin/riemann-series
floor=$build/bin/minimal_window
timer=$build/bin/startup_timer
for file in "$program" "$floor" "$timer"; do
    [[ -x $file ]] || { echo "missing $file: build the targets riemann-series, minimal_window and startup_timer" >&2; exit 1; }
done

scratch=$(mktemp -d)
source "$(dirname "$0")/../../scripts/lib/xvfb.sh"
trap 'kill $XVFB_PID 2>/dev/null; wait $XVFB_PID 2>/dev/null; rm -rf "$scratch"' EXIT
start_xvfb "$scratch/xvfb.log" || exit 1

# The programs run in the scratch folder; their output is not of interest.
cd "$scratch"
export XDG_RUNTIME_DIR=$scratch
"$timer" "$runs" "$floor" "$program" | tail -3
