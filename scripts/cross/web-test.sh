#!/usr/bin/env bash
# Runs the tests of a web build made by scripts/cross-build.sh web DIR,
# without a display:
#   1. the tests of the core in WebAssembly under node (ctest in DIR/wasm);
#   2. the node command line (DIR/node/rearrange.cjs) against the host's
#      rearrange (of the native build, scripts/lib/reference-build.sh) on the
#      named table of typed texts
#      (tests/support/typed_text_cases.tsv, through
#      scripts/cross/compare-documents.sh): documents, messages, exit codes;
#      then the arguments, the locale variables, the files a failure
#      leaves beside those of an earlier run, and a folder it may not write;
#   3. the page's modules that need no page under node (node --test
#      tests/web/modules/), then the page in headless Chromium:
#      node tests/web/page_test.cjs DIR/site NATIVE_REARRANGE
#      (skipped, and said so, while it does not exist), and the views of a
#      run: node tests/web/views_test.cjs DIR/site, and runs by pattern
#      against the host's rearrange --pattern: node tests/web/pattern_test.cjs
#      DIR/site DIR/host/bin/rearrange, and the page on narrow screens and
#      with large text: node tests/web/layout_test.cjs DIR/site.
# The last lines printed give each part's count.
# Usage: bash scripts/cross-test.sh web DIR
set -uo pipefail
if [[ $# -ne 1 ]]; then
  echo "usage: bash scripts/cross-test.sh web DIR" >&2
  exit 2
fi
dir=$(realpath "$1")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
source "$source_dir/scripts/lib/jobs.sh"
source "$source_dir/scripts/lib/reference-build.sh"
native=$(reference_rearrange)
build_reference rearrange test_locales >/dev/null || echo "the native build's rearrange could not be built" >&2
node_cli=$dir/node/rearrange.cjs
for needed in "$dir/wasm/CTestTestfile.cmake" "$native" "$node_cli" "$dir/site/core.js"; do
  [[ -e $needed ]] || {
    echo "$needed is missing: run scripts/cross-build.sh web $dir" >&2
    exit 1
  }
done
node=$(command -v node) || {
  echo "node is missing (Debian package nodejs)" >&2
  exit 1
}
export LOCPATH
LOCPATH=$(reference_build_dir)/test-locales
status=0

# 1. The core's own tests under node.
source "$source_dir/scripts/lib/ctest-summary.sh"
if run_ctest "$dir/wasm" --timeout 600; then
  unit_summary="$tests_run, passed: $((tests_run - tests_failed - tests_skipped)), skipped: $tests_skipped, failed: $tests_failed"
else
  unit_summary="none (ctest printed no summary)"
fi
((ctest_status == 0)) || status=1

# 2a. The table of typed texts, node against native.
comparison=$(bash "$source_dir/scripts/cross/compare-documents.sh" "$native" "$node_cli" "$node") || status=1
printf '%s\n' "$comparison"
grep -q '^Typed texts compared.*differing: 0$' <<<"$comparison" || status=1
table_summary=$(tail -n 1 <<<"$comparison")

# 2b. Arguments, and runs in turn in one folder (what a failure leaves beside
# the files of an earlier run). Each row: a name, the locale, then the runs
# separated by "|", each run its arguments separated by blanks ("<empty>"
# for an empty argument).
sequences=(
  "help                          C  --help"
  "version                       C  --version"
  "no_arguments                  C  "
  "one_argument                  C  1"
  "three_arguments               C  1 0.001 2"
  "help_with_more                C  --help 1"
  "double_dash_then_negative     C  -- -1 0.001"
  "double_dash_twice             C  -- -- 1"
  "an_option_as_a_number         C  --version 1"
  "empty_texts                   C  <empty> <empty>"
  "zero_tolerance_after_a_run    C  1.5 0.001 | 1 0"
  "negative_tolerance_after_run  de_DE.UTF-8  1,5 0,001 | 1 -0,001"
  "not_a_number_after_a_run      de_DE.UTF-8  1,5 0,001 | 1.5 0,001"
  "worst_then_default            C  0.5 1e-13 | 1.618033989 0.001"
  "comma_locale_via_lang         LANG=pl_PL.UTF-8  1,618033989 0,001"
  "numeric_over_lang             LC_NUMERIC=de_DE.UTF-8,LANG=en_US.UTF-8  1,25 0,5"
  "all_over_numeric              LC_ALL=en_US.UTF-8,LC_NUMERIC=de_DE.UTF-8  1.25 0.5"
  "two_byte_separator_locale     ps_AF.UTF-8  1.25 0.5"
  "locale_that_does_not_load     xx_YY.UTF-8  1.25 0.5"
  "largest_document              C  0.6299397396 8.97e-15"
  "pattern_two_one               C  --pattern 2:1"
  "pattern_texts_refused         de_DE.UTF-8  --pattern 0:1 | --pattern 1:0 | --pattern 1001:1 | --pattern 2: | --pattern :1 | --pattern a:b | --pattern 1.5:2 | --pattern 2:1:1 | --pattern <empty>"
  "pattern_without_its_text      C  --pattern"
  "pattern_with_two_texts        C  --pattern 2:1 1:2"
  "refused_pattern_after_a_run   de_DE.UTF-8  1,5 0,001 | --pattern 0:1 | --pattern 3:7"
  "pattern_after_end_of_options  C  -- --pattern 2:1"
  "between_with_a_comma          de_DE.UTF-8  --between 0 1,5"
  "between_texts_refused         C  --between 2 1 | --between abc 1 | --between 0 1E400 | --between <empty> 1"
  "between_without_its_texts     C  --between | --between 0"
  "between_with_three_texts      C  --between 0 1 2"
  "refused_between_after_a_run   C  0.5 0.01 | --between 1 0 | --between x 1 | --between -1 1"
  "between_after_end_of_options  C  -- --between 0 1"
)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run_sequence FOLDER LOCALE RUNS COMMAND...: the runs in turn in one fresh
# folder; keeps the files left and, per run, what was printed and the exit code.
run_sequence() {
  local folder=$1 locale=$2 runs=$3 number=0
  shift 3
  local -a environment=(env -u LC_ALL -u LC_NUMERIC -u LANG)
  if [[ $locale == *=* ]]; then
    IFS=',' read -r -a settings <<<"$locale"
    environment+=("${settings[@]}")
  else
    environment+=("LC_ALL=$locale")
  fi
  mkdir -p "$folder"
  local -a each=("")
  [[ -z $runs ]] || IFS='|' read -r -a each <<<"$runs"
  for run in "${each[@]}"; do
    number=$((number + 1))
    read -r -a words <<<"$run"
    local -a arguments=()
    for word in "${words[@]}"; do
      [[ $word == "<empty>" ]] && word=""
      arguments+=("$word")
    done
    (
      cd "$folder" && "${environment[@]}" "$@" "${arguments[@]}" >"stdout.$number" 2>"stderr.$number"
      echo $? >"exit_code.$number"
    )
  done
}

differing=0
for row in "${sequences[@]}"; do
  read -r name locale runs <<<"$row"
  run_sequence "$work/$name/native" "$locale" "$runs" "$native"
  run_sequence "$work/$name/node" "$locale" "$runs" "$node" "$node_cli"
  if diff -r "$work/$name/native" "$work/$name/node" >"$work/$name.diff" 2>&1; then
    echo "same: $name (exit codes $(cat "$work/$name/native"/exit_code.* | tr '\n' ' '))"
  else
    echo "DIFFERENT: $name"
    head -c 2000 "$work/$name.diff"
    echo
    differing=$((differing + 1))
  fi
done

# 2c. A folder the program may not write: the same message and exit code.
# Root writes anywhere, so as root both run as the user nobody.
as_a_user=()
if ((EUID == 0)); then as_a_user=(setpriv --reuid=65534 --regid=65534 --clear-groups); fi
# The checkout may lie in a folder only its owner can enter (a private
# clone), so both programs run from a copy in a folder anyone may read.
locked=$(mktemp -d)
chmod 755 "$locked"
cp "$native" "$locked/rearrange"
cp -R "$dir/node" "$locked/node-cli"
mkdir -p "$locked/native" "$locked/node"
chmod 555 "$locked/native" "$locked/node"
(
  cd "$locked/native" && "${as_a_user[@]}" "$locked/rearrange" 1 0.001 >/dev/null 2>"$work/locked.native"
  echo $? >>"$work/locked.native"
)
(
  cd "$locked/node" && "${as_a_user[@]}" "$node" "$locked/node-cli/rearrange.cjs" 1 0.001 >/dev/null 2>"$work/locked.node"
  echo $? >>"$work/locked.node"
)
if cmp -s "$work/locked.native" "$work/locked.node" && grep -q '^File access denied\.$' "$work/locked.native"; then
  echo "same: a folder it may not write ($(head -n 1 "$work/locked.native"))"
else
  echo "DIFFERENT: a folder it may not write"
  diff "$work/locked.native" "$work/locked.node"
  differing=$((differing + 1))
fi
chmod 755 "$locked/native" "$locked/node"
rm -rf "$locked"
((differing == 0)) || status=1
sequence_summary="Arguments and runs in turn compared with the native front end: $((${#sequences[@]} + 1)), differing: $differing"

# 3. The page's modules under node, then the page, through the hook the
# page's tests provide.
if "$node" --test "$source_dir/tests/web/modules/" >"$work/modules.log" 2>&1; then
  modules_summary="Page modules under node: $(grep -m1 '^# pass' "$work/modules.log" | sed 's/^# //'), failed: 0"
else
  cat "$work/modules.log"
  modules_summary="Page modules under node: FAILED"
  status=1
fi
page_test=$source_dir/tests/web/page_test.cjs
if [[ -f $page_test ]]; then
  if "$node" "$page_test" "$dir/site" "$native"; then
    page_summary="Page tests in headless Chromium: passed"
  else
    page_summary="Page tests in headless Chromium: FAILED"
    status=1
  fi
else
  page_summary="Page tests in headless Chromium: not run, $page_test does not exist"
fi
# The views of a run (plots, table, series, playing) on a desktop, a phone,
# in the dark, with reduced motion, a large font and 200% zoom.
if "$node" "$source_dir/tests/web/views_test.cjs" "$dir/site"; then
  views_summary="View tests in headless Chromium: passed"
else
  views_summary="View tests in headless Chromium: FAILED"
  status=1
fi

# The page at 320 and 390 px in each language, at 100 % and 200 % text:
# nothing wider than the screen outside a region that says it scrolls.
if "$node" "$source_dir/tests/web/layout_test.cjs" "$dir/site"; then
  layout_summary="Layout tests in headless Chromium: passed"
else
  layout_summary="Layout tests in headless Chromium: FAILED"
  status=1
fi

# Runs by pattern on the page against the native `rearrange --pattern`.
if "$node" "$source_dir/tests/web/pattern_test.cjs" "$dir/site" "$native"; then
  pattern_summary="Pattern run tests in headless Chromium: passed"
else
  pattern_summary="Pattern run tests in headless Chromium: FAILED"
  status=1
fi

echo "Tests of the core under node: $unit_summary"
echo "$table_summary"
echo "$sequence_summary"
echo "$modules_summary"
echo "$page_summary"
echo "$views_summary"
echo "$layout_summary"
echo "$pattern_summary"
exit "$status"
