# Sourced by every script that builds or runs tests: the one job count.
#
# JOBS is the number of processors this process may run on (nproc, which
# honours taskset), unless the caller sets JOBS. It is exported as the
# parallel level of `cmake --build` and of ctest, so that neither needs -j,
# and the presets' builds and tests take it too.
JOBS=${JOBS:-$(nproc)}
if [[ ! $JOBS =~ ^[1-9][0-9]*$ ]]; then
  echo "JOBS must be a positive whole number, not '$JOBS'" >&2
  exit 2
fi
export JOBS CMAKE_BUILD_PARALLEL_LEVEL=$JOBS CTEST_PARALLEL_LEVEL=$JOBS
