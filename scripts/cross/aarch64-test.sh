#!/usr/bin/env bash
# Runs the whole test suite of an aarch64 cross build (made by
# scripts/cross-build.sh aarch64 DIR) under qemu-user on the x86-64 machine:
# the core and reliability tests, the window tests on the offscreen
# platform and the end-to-end tests under Xvfb. ctest puts qemu-aarch64 in
# front of every test program, and the tests that start the programs
# themselves start them through it too, so the kernel needs no binfmt_misc
# registration for aarch64. Then the aarch64 rearrange and the x86-64 one
# of the native build (scripts/lib/reference-build.sh) must write the same bytes for a
# table of typed texts (scripts/cross/compare-documents.sh). The last two
# lines printed tell how many tests ran, were skipped and failed, and how many
# texts gave other bytes.
# Usage: bash scripts/cross-test.sh aarch64 DIR
set -uo pipefail
if [[ $# -ne 1 ]]; then
  echo "usage: bash scripts/cross-test.sh aarch64 DIR" >&2
  exit 2
fi
dir=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
[[ -f "$dir/CTestTestfile.cmake" ]] || {
  echo "$dir holds no build: run scripts/cross-build.sh aarch64 $dir" >&2
  exit 1
}
command -v qemu-aarch64 >/dev/null || {
  echo "qemu-aarch64 is missing (Debian package qemu-user)" >&2
  exit 1
}

source "$source_dir/scripts/lib/jobs.sh"
source "$source_dir/scripts/lib/ctest-summary.sh"
source "$source_dir/scripts/lib/reference-build.sh"
reference=$(reference_rearrange)
build_reference rearrange >/dev/null || echo "the native build's rearrange could not be built" >&2
if ! run_ctest "$dir" --timeout 900; then
  echo "Tests run under qemu-aarch64: unknown (ctest printed no summary), exit status $ctest_status"
  exit 1
fi

# The bytes the programs write, against the host's rearrange built from the
# same sources, with the test locales of the build.
compared="Typed texts compared with the reference build: none, $reference is missing"
compare_status=1
if [[ -x $reference ]]; then
  comparison=$(LOCPATH="$(realpath "$dir/test-locales")" bash "$source_dir/scripts/cross/compare-documents.sh" \
    "$reference" "$dir/bin/rearrange" "$(command -v qemu-aarch64)")
  compare_status=$?
  printf '%s\n' "$comparison"
  compared=$(tail -n 1 <<<"$comparison")
  [[ $compared == "Typed texts compared"* ]] || compared="Typed texts compared with the reference build: none, the comparison stopped"
fi

echo "Tests run under qemu-aarch64: $tests_run, passed: $((tests_run - tests_failed - tests_skipped)), skipped: $tests_skipped, failed: $tests_failed"
echo "$compared"
((ctest_status == 0)) || exit "$ctest_status"
exit "$compare_status"
