#!/usr/bin/env bash
# Runs the core's tests of the clang/libc++ build made by
#   bash scripts/cross-build.sh clang-libcxx DIR
# and checks that the programs use libc++ and not libstdc++. The last line
# printed tells how many tests ran and how many failed.
# Usage: bash scripts/cross-test.sh clang-libcxx DIR
set -uo pipefail
[[ $# -eq 1 ]] || {
  echo "usage: bash scripts/cross-test.sh clang-libcxx DIR" >&2
  exit 2
}
dir=$1
[[ -x $dir/bin/core_tests ]] || {
  echo "$dir holds no build: run scripts/cross-build.sh clang-libcxx $dir" >&2
  exit 1
}

status=0
# The libraries each program loads, read whole before they are searched (a
# grep that stops at the first match would end ldd with a broken pipe).
libraries() { ldd "$1" 2>&1 || true; }
# The test program links libc++ dynamically; rearrange has it built in.
if ! grep -q 'libc++\.so' <<<"$(libraries "$dir/bin/core_tests")"; then
  echo "FAIL: $dir/bin/core_tests is not linked with libc++" >&2
  status=1
fi
for program in "$dir/bin/core_tests" "$dir/bin/rearrange"; do
  if grep -q 'libstdc++' <<<"$(libraries "$program")"; then
    echo "FAIL: $program is linked with libstdc++" >&2
    status=1
  fi
done

source "$(dirname "$0")/../lib/jobs.sh"
source "$(dirname "$0")/../lib/ctest-summary.sh"
if ! run_ctest "$dir" --timeout 600 -L core; then
  echo "Tests run with clang and libc++: unknown (ctest printed no summary)"
  exit 1
fi
# shellcheck disable=SC2154  # set by run_ctest (scripts/lib/ctest-summary.sh)
((ctest_status == 0)) || status=1
# shellcheck disable=SC2154
echo "Tests run with clang and libc++: $tests_run, passed: $((tests_run - tests_failed)), failed: $tests_failed"
exit "$status"
