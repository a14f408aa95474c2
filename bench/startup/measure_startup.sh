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

display=""
for n in $(seq 201 299); do
    if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then display=":$n"; break; fi
done
[[ -n $display ]] || { echo "no free display number" >&2; exit 1; }
export DISPLAY=$display

scratch=$(mktemp -d)
Xvfb "$display" -noreset -nolisten tcp -screen 0 1280x1024x24 >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$scratch"' EXIT
deadline=$((SECONDS + 10))
until xdpyinfo >/dev/null 2>&1; do
    ((SECONDS < deadline)) || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.05
done

# The programs run in the scratch folder; their output is not of interest.
cd "$scratch"
export XDG_RUNTIME_DIR=$scratch
"$timer" "$runs" "$floor" "$program" | tail -3
