#!/usr/bin/env bash
# Installs what is missing (Debian 12), builds everything and runs every
# test, the format and lint checks with them. The last line printed tells how
# many tests ran and how many failed.
# .ci/run runs the format and lint checks and the scripts' own tests (the
# label lint, tests/CMakeLists.txt) as stages of their own, and sets
# RIEMANN_LINT_STAGE=1 so that they do not run here a second time.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
source scripts/lib/as-root.sh
source scripts/lib/jobs.sh
source scripts/lib/ctest-summary.sh
as_root bash scripts/install-deps.sh || exit 1
# The JavaScript checks run the linters pinned in app/web's lock file.
source scripts/lib/npm.sh
install_pinned_npm_packages app/web || exit 1
cmake --preset native || exit 1
cmake --build --preset native || exit 1

skip_labels=()
[[ ${RIEMANN_LINT_STAGE:-} == 1 ]] && skip_labels=(--label-exclude lint)
if ! run_ctest_preset . native "${skip_labels[@]}"; then
  echo "Tests run: unknown (ctest printed no summary), exit status $ctest_status"
  exit 1
fi
echo "Tests run: $tests_run, passed: $((tests_run - tests_failed)), failed: $tests_failed"
exit "$ctest_status"
