#!/usr/bin/env bash
# Runs the core's tests of the clang/libc++ build made by
#   bash scripts/cross-build.sh clang-libcxx DIR
# and checks that the programs use libc++ and not libstdc++. The last line
# printed tells how many tests ran and how many failed.
# Usage: bash scripts/cross-test.sh clang-libcxx DIR
set -uo pipefail
[[ $# -eq 1 ]] || { echo "usage: bash scripts/cross-test.sh clang-libcxx DIR" >&2; exit 2; }
dir=$1
[[ -x $dir/bin/core_tests ]] || { echo "$dir holds no build: run scripts/cross-build.sh clang-libcxx $dir" >&2; exit 1; }

status=0
# The test program links libc++ dynamically; rearrange has it built in.
if ! ldd "$dir/bin/core_tests" | grep -q 'libc++\.so'; then
  echo "FAIL: $dir/bin/core_tests is not linked with libc++" >&2
  status=1
fi
for program in "$dir/bin/core_tests" "$dir/bin/rearrange"; do
  if ldd "$program" | grep -q 'libstdc++'; then
    echo "FAIL: $program is linked with libstdc++" >&2
    status=1
  fi
done

log=$(mktemp)
(cd "$dir" && ctest --output-on-failure --timeout 600 -j2 -L core) 2>&1 | tee "$log"
((PIPESTATUS[0] == 0)) || status=1
summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
rm -f "$log"
[[ -n $summary ]] || { echo "Tests run with clang and libc++: unknown (ctest printed no summary)"; exit 1; }
run=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
failed=$(sed -E 's/.*, ([0-9]+) tests? failed.*/\1/' <<<"$summary")
echo "Tests run with clang and libc++: $run, passed: $((run - failed)), failed: $failed"
exit "$status"
