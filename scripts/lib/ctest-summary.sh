# Sourced by the scripts that run a build's tests.
#
# run_ctest FOLDER CTEST_ARGUMENTS...: runs ctest in the build folder with
# --output-on-failure and the arguments, showing its output, and reads the
# counts from its summary line. Sets ctest_status (ctest's exit status),
# tests_run, tests_failed and tests_skipped. Returns 1 when ctest printed no
# summary (the counts are then empty), else 0.
# run_ctest_preset SOURCE_FOLDER PRESET CTEST_ARGUMENTS...: the same for the
# test preset of that name (ctest --preset, in the project's root).
run_ctest() {
  local folder=$1
  shift
  count_ctest "$folder" "$@"
}

run_ctest_preset() {
  local source_folder=$1 preset=$2
  shift 2
  count_ctest "$source_folder" --preset "$preset" "$@"
}

# The counts are for the caller to read.
# shellcheck disable=SC2034
count_ctest() {
  local folder=$1 log summary
  shift
  log=$(mktemp)
  (cd "$folder" && ctest --output-on-failure "$@") 2>&1 | tee "$log"
  ctest_status=${PIPESTATUS[0]}
  summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
  tests_skipped=$(grep -cE '^[[:space:]]+[0-9]+ - .*\(Skipped\)$' "$log")
  rm -f "$log"
  tests_run="" tests_failed=""
  [[ -n $summary ]] || return 1
  tests_run=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
  tests_failed=$(sed -E 's/.*, ([0-9]+) tests? failed.*/\1/' <<<"$summary")
}
