#!/usr/bin/env bash
# Runs the whole test suite of an aarch64 cross build (made by
# scripts/cross-build.sh aarch64 DIR) under qemu-user on the x86-64 machine:
# the core and reliability tests, the window tests on the offscreen
# platform and the end-to-end tests under Xvfb. ctest puts qemu-aarch64 in
# front of every test program, and the tests that start the programs
# themselves start them through it too, so the kernel needs no binfmt_misc
# registration for aarch64. The last line printed tells how many tests ran
# and how many failed.
# Usage: bash scripts/cross-test.sh aarch64 DIR
set -uo pipefail
if [[ $# -ne 1 ]]; then
  echo "usage: bash scripts/cross-test.sh aarch64 DIR" >&2
  exit 2
fi
dir=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
[[ -f "$dir/CTestTestfile.cmake" ]] || { echo "$dir holds no build: run scripts/cross-build.sh aarch64 $dir" >&2; exit 1; }
command -v qemu-aarch64 >/dev/null || { echo "qemu-aarch64 is missing (Debian package qemu-user)" >&2; exit 1; }

# The locales the number-reading tests load: installing arm64 packages may
# have rebuilt the locale archive since the build.
if [[ -f "$source_dir/scripts/generate-test-locales.sh" ]]; then
  if [[ $EUID -eq 0 ]]; then bash "$source_dir/scripts/generate-test-locales.sh"; else sudo bash "$source_dir/scripts/generate-test-locales.sh"; fi >/dev/null || exit 1
fi

log=$(mktemp)
(cd "$dir" && ctest --output-on-failure --timeout 900 -j2) 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
rm -f "$log"
if [[ -z "$summary" ]]; then
  echo "Tests run under qemu-aarch64: unknown (ctest printed no summary), exit status $status"
  exit 1
fi
run=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
failed=$(sed -E 's/.*, ([0-9]+) tests? failed.*/\1/' <<<"$summary")
echo "Tests run under qemu-aarch64: $run, passed: $((run - failed)), failed: $failed"
exit "$status"
