#!/usr/bin/env bash
# Installs what is missing (Debian 12), builds everything and runs every
# test. The last line printed tells how many tests ran and how many failed.
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/as-root.sh
source scripts/lib/ctest-summary.sh
as_root bash scripts/install-deps.sh || exit 1
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release || exit 1
cmake --build build -j"$(nproc)" || exit 1

if ! run_ctest build --timeout 600 -j"$(nproc)"; then
  echo "Tests run: unknown (ctest printed no summary), exit status $ctest_status"
  exit 1
fi
echo "Tests run: $tests_run, passed: $((tests_run - tests_failed)), failed: $tests_failed"
exit "$ctest_status"
