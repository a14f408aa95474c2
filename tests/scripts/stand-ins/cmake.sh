#!/usr/bin/env bash
# Stands in for cmake in the scripts' tests: records its arguments in
# STAND_IN_LOG and succeeds, except a build (--build) while
# STAND_IN_BUILD=fail, which fails as make does.
echo "cmake $*" >>"${STAND_IN_LOG:-/dev/null}"
if [[ " $* " == *" --build "* && ${STAND_IN_BUILD:-} == fail ]]; then
  echo "make: *** [Makefile:146: all] Error 2" >&2
  exit 2
fi
exit 0
