# Sourced by the end-to-end tests: a list of checks that goes on past a
# failed one and tells at the end how many failed.
#
# fail MESSAGE: prints "FAIL: MESSAGE" (after FAIL_CONTEXT, when set, as in
# "FAIL (120 dpi): ...") to standard error and counts it in failures.
# fail_and_exit MESSAGE: prints it the same way and ends the script (for a
# check that the rest depends on).
# note MESSAGE: prints "-- MESSAGE", where the test is.
# wait_for SECONDS COMMAND ARGS...: runs the command until it succeeds, every
# WAIT_INTERVAL seconds (0.05 unless set), for at most SECONDS times
# WAIT_SCALE (1 unless set; more where the programs run under an emulator);
# returns 1 when time ran out. The command's output is dropped.
# end_checks NAME: prints "NAME: all passed", or "NAME: N failure(s)" to
# standard error and exits 1.
failures=0

fail() {
  echo "FAIL${FAIL_CONTEXT:+ $FAIL_CONTEXT}: $*" >&2
  failures=$((failures + 1))
}

fail_and_exit() {
  fail "$@"
  exit 1
}

note() { echo "-- $*"; }

wait_for() {
  local limit=$(($1 * ${WAIT_SCALE:-1}))
  shift
  local deadline=$((SECONDS + limit))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS >= deadline)) && return 1
    sleep "${WAIT_INTERVAL:-0.05}"
  done
}

end_checks() {
  if ((failures > 0)); then
    echo "$1: $failures failure(s)" >&2
    exit 1
  fi
  echo "$1: all passed"
}
