#!/usr/bin/env bash
# Stands in for ctest in the scripts' tests: records its arguments in
# STAND_IN_LOG and prints ctest's summary of three tests; while
# STAND_IN_CTEST=fail one of them fails and it ends with ctest's status 8.
echo "ctest $*" >>"${STAND_IN_LOG:-/dev/null}"
echo "Test project $PWD"
if [[ ${STAND_IN_CTEST:-} == fail ]]; then
  echo "67% tests passed, 1 tests failed out of 3"
  echo
  echo "The following tests FAILED:"
  echo $'\t  2 - PlantedFailure (Failed)'
  exit 8
fi
echo "100% tests passed, 0 tests failed out of 3"
