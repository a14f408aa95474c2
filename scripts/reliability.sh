#!/usr/bin/env bash
# Reliability checks (about 12 minutes on two cores):
#  1. the core, the front end and all their tests built with clang 14 and the
#     address and undefined-behaviour sanitizers and the arithmetic's
#     preconditions checked, and run (build-asan);
#  2. the fault-injection test failing every write of the worst case, the
#     load tests, and the extended type against the x87 unit on 10 million
#     operand pairs per operation (build-reliability, an optimised build
#     without sanitizers);
#  3. valgrind memcheck on a worst-case run and on a failing run;
#  4. each libFuzzer target for about a minute (build-fuzz).
# Run as root, the permission cases switch to the user nobody.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
source scripts/lib/as-root.sh
as_root bash scripts/install-deps.sh || exit 1
failed=()
step() { echo; echo "== $*"; }

step "sanitizer build and tests"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/support/lsan_suppressions.txt:print_suppressions=0
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DRIEMANN_BUILD_WINDOW=OFF -DRIEMANN_BUILD_BENCHMARKS=OFF -DRIEMANN_CHECK_PRECONDITIONS=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null &&
cmake --build build-asan -j2 >/dev/null && (cd build-asan && ctest --output-on-failure -j2 --timeout 900) || failed+=(sanitizers)

step "every write of the worst case fails once; load tests"
cmake -S . -B build-reliability -DCMAKE_BUILD_TYPE=Release -DRIEMANN_BUILD_WINDOW=OFF \
  -DRIEMANN_BUILD_BENCHMARKS=OFF >/dev/null && cmake --build build-reliability -j2 >/dev/null || failed+=(reliability-build)
RIEMANN_FAULT_WRITE_STRIDE=1 build-reliability/bin/fault_injection_tests \
  --gtest_filter='*EveryWriteOfTheWorstCase*' || failed+=(every-write)
build-reliability/bin/load_tests || failed+=(load)

step "extended type against the x87 unit: 10 million operand pairs per operation"
cmake --build build-reliability -j2 --target core_tests >/dev/null || failed+=(core-tests-build)
RIEMANN_DIFFERENTIAL_PAIRS=10000000 build-reliability/bin/core_tests \
  --gtest_filter='Operations/ExtendedDifferential.*' || failed+=(differential)

step "valgrind memcheck"
work=$(mktemp -d)
# Under a comma locale, so that the default texts are read as numbers: the
# system's, since with LOCPATH the C library itself loses a few bytes (see
# tests/support/lsan_suppressions.txt).
# The C++ runtime linked into rearrange keeps one block to the end (see
# tests/support/valgrind_suppressions.supp).
for arguments in "0,5 1e-13" "1 0" "1,618033989 0,001"; do
  # shellcheck disable=SC2086
  (cd "$work" && LC_ALL=de_DE.UTF-8 valgrind -q --error-exitcode=99 --leak-check=full --show-leak-kinds=all \
     --errors-for-leak-kinds=all --track-fds=yes \
     --suppressions="$root/tests/support/valgrind_suppressions.supp" "$root/build-reliability/bin/rearrange" $arguments)
  status=$?
  echo "valgrind rearrange $arguments: exit $status"
  [[ $status -eq 99 || $status -gt 2 ]] && failed+=("valgrind $arguments")
done
rm -rf "$work"

step "fuzzing"
cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null &&
cmake --build build-fuzz -j2 >/dev/null || failed+=(fuzz-build)
for target in read_typed_number number_field calculation_run; do
  corpus=$(mktemp -d)
  "$root/build-fuzz/${target}_fuzz" -max_total_time=60 -max_len=6000 -print_final_stats=1 \
    "$corpus" "$root/fuzz/corpus/$target" 2>&1 | grep -E 'stat::number_of_executed_units|property|ERROR|SUMMARY' \
    || true
  [[ ${PIPESTATUS[0]} -eq 0 ]] || failed+=("fuzz $target")
  rm -rf "$corpus"
done

echo
if ((${#failed[@]})); then echo "reliability: FAILED: ${failed[*]}"; exit 1; fi
echo "reliability: all passed"
