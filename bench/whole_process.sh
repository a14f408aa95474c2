#!/usr/bin/env bash
# Times rearrange as a whole process against its floor (worst_case_floor) for
# the worst case and the largest document, in interleaved pairs, and prints
# the median processor-time and wall-time ratios with their spread.
#
# usage: bench/whole_process.sh [BUILD-DIR] [ROUNDS] [CPU]
#   ROUNDS pairs per case (default 41); CPU a processor to pin to (default: none)
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
for file in rearrange worst_case_floor whole_process_bench; do
  [[ -x $build/bin/$file ]] || {
    echo "missing $build/bin/$file: build the targets rearrange, worst_case_floor and whole_process_bench" >&2
    exit 1
  }
done
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg 2>/dev/null || uptime)"
exec "$build/bin/whole_process_bench" "$build/bin/rearrange" "$build/bin/worst_case_floor" "${2:-41}" ${3:+"$3"}
