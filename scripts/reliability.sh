#!/usr/bin/env bash
# Reliability checks, each a step that may be run alone:
#   sanitizers    the core, the front end and all their tests built with
#                 clang 14 and the address and undefined-behaviour
#                 sanitizers and the arithmetic's preconditions checked
#                 (preset sanitizers, build-asan), and run;
#   every-write   the fault-injection test failing every write of the worst
#                 case, in SHARDS processes side by side (JOBS by default);
#   load          the load tests;
#   differential  the extended type against the x87 unit on 10 million
#                 operand pairs per operation;
#   valgrind      memcheck on a worst-case run and on failing runs;
#   fuzz          each libFuzzer target for about a minute (build-fuzz).
# every-write, load, differential and valgrind use the programs of the
# native build, build/ (preset native: an optimised build without
# sanitizers), which the test command has already made.
# Usage: bash scripts/reliability.sh [STEP...]   (every step when none is named)
# Run as root, the permission cases switch to the user nobody.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
root=$(pwd)
source_dir=$root
source scripts/lib/as-root.sh
source scripts/lib/jobs.sh
source scripts/lib/reference-build.sh
all_steps=(sanitizers every-write load differential valgrind fuzz)
steps=("$@")
((${#steps[@]})) || steps=("${all_steps[@]}")
for step in "${steps[@]}"; do
  [[ " ${all_steps[*]} " == *" $step "* ]] || {
    echo "reliability.sh: unknown step '$step' (${all_steps[*]})" >&2
    exit 2
  }
done
as_root bash scripts/install-deps.sh || exit 1
failed=()
native=$(reference_build_dir)
say() {
  echo
  echo "== $*"
}

sanitizers() {
  say "sanitizer build and tests"
  # The preset sets the sanitizers' options for the build (the test
  # discovery runs the programs) and for the tests.
  cmake --preset sanitizers >/dev/null && cmake --build --preset sanitizers >/dev/null &&
    ctest --preset sanitizers || failed+=(sanitizers)
}

# The sweep forks at every write the test fails; the shards fail a share of
# the writes each, so that the whole of them is failed once.
every_write() {
  local shards=${SHARDS:-$JOBS} shard pids=() status=0
  say "every write of the worst case fails once ($shards shards)"
  build_reference fault_injection_tests >/dev/null || {
    failed+=(every-write-build)
    return
  }
  for ((shard = 0; shard < shards; shard++)); do
    RIEMANN_FAULT_WRITE_STRIDE=1 RIEMANN_FAULT_WRITE_SHARD="$shard/$shards" \
      "$native/bin/fault_injection_tests" --gtest_filter='*EveryWriteOfTheWorstCase*' \
      >"$native/every-write-$shard.log" 2>&1 &
    pids+=($!)
  done
  for ((shard = 0; shard < shards; shard++)); do
    wait "${pids[shard]}" || status=1
    cat "$native/every-write-$shard.log"
  done
  ((status == 0)) || failed+=(every-write)
}

load() {
  say "load tests"
  build_reference load_tests >/dev/null && "$native/bin/load_tests" || failed+=(load)
}

differential() {
  say "extended type against the x87 unit: 10 million operand pairs per operation"
  build_reference core_tests >/dev/null &&
    RIEMANN_DIFFERENTIAL_PAIRS=10000000 "$native/bin/core_tests" \
      --gtest_filter='Operations/ExtendedDifferential.*' || failed+=(differential)
}

valgrind_runs() {
  local work arguments status
  say "valgrind memcheck"
  build_reference rearrange >/dev/null || {
    failed+=(valgrind-build)
    return
  }
  work=$(mktemp -d)
  # Under a comma locale, so that the default texts are read as numbers: the
  # system's, since with LOCPATH the C library itself loses a few bytes (see
  # tests/support/lsan_suppressions.txt).
  # The C++ runtime linked into rearrange keeps one block to the end (see
  # tests/support/valgrind_suppressions.supp).
  for arguments in "0,5 1e-13" "1 0" "1,618033989 0,001"; do
    # shellcheck disable=SC2086  # the two numbers are split at the blank on purpose
    (cd "$work" && LC_ALL=de_DE.UTF-8 valgrind -q --error-exitcode=99 --leak-check=full --show-leak-kinds=all \
      --errors-for-leak-kinds=all --track-fds=yes \
      --suppressions="$root/tests/support/valgrind_suppressions.supp" "$native/bin/rearrange" $arguments)
    status=$?
    echo "valgrind rearrange $arguments: exit $status"
    [[ $status -eq 99 || $status -gt 2 ]] && failed+=("valgrind $arguments")
  done
  rm -rf "$work"
}

fuzz() {
  local target corpus
  say "fuzzing"
  cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null &&
    cmake --build build-fuzz >/dev/null || {
    failed+=(fuzz-build)
    return
  }
  for target in read_typed_number number_field calculation_run; do
    corpus=$(mktemp -d)
    "$root/build-fuzz/${target}_fuzz" -max_total_time=60 -max_len=6000 -print_final_stats=1 \
      "$corpus" "$root/fuzz/corpus/$target" 2>&1 | grep -E 'stat::number_of_executed_units|property|ERROR|SUMMARY' ||
      true
    [[ ${PIPESTATUS[0]} -eq 0 ]] || failed+=("fuzz $target")
    rm -rf "$corpus"
  done
}

for step in "${steps[@]}"; do
  case $step in
    sanitizers) sanitizers ;;
    every-write) every_write ;;
    load) load ;;
    differential) differential ;;
    valgrind) valgrind_runs ;;
    fuzz) fuzz ;;
  esac
done

echo
if ((${#failed[@]})); then
  echo "reliability (${steps[*]}): FAILED: ${failed[*]}"
  exit 1
fi
echo "reliability (${steps[*]}): all passed"
