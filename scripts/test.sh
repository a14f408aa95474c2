#!/usr/bin/env bash
# Installs what is missing (Debian 12), builds everything and runs every
# test. The last line printed tells how many tests ran and how many failed.
set -uo pipefail
cd "$(dirname "$0")/.."
if [[ $EUID -ne 0 ]]; then sudo bash scripts/install-deps.sh; else bash scripts/install-deps.sh; fi || exit 1
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release || exit 1
cmake --build build -j"$(nproc)" || exit 1

log=$(mktemp)
(cd build && ctest --output-on-failure --timeout 600 -j"$(nproc)") 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
rm -f "$log"
if [[ -z "$summary" ]]; then
  echo "Tests run: unknown (ctest printed no summary), exit status $status"
  exit 1
fi
run=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
failed=$(sed -E 's/.*, ([0-9]+) tests? failed.*/\1/' <<<"$summary")
echo "Tests run: $run, passed: $((run - failed)), failed: $failed"
exit "$status"
