#!/usr/bin/env bash
# The scripts' own status paths: that a failure where a build or a test
# runs makes its stage of .ci/run fail and .ci/run end non-zero. No build
# runs: each case copies the scripts into a fresh folder, puts stand-ins
# (tests/scripts/stand-ins/) for cmake, ctest, the emulator and the
# programs first on PATH, plants one failure (a failing ctest, a failing
# build, a failing shard, a cross build's document that differs under one
# decimal separator, a file that breaks one lint rule), runs the one stage
# of .ci/run that should catch it, and checks that it did. Each group also
# runs its stage once with nothing planted, which must pass, so that a
# stage that fails whatever happens is caught too.
# Usage: bash tests/scripts/scripts_test.sh [GROUP...]   (every group when
# none is named: native_tests aarch64_tests clang_libcxx_tests every_write lint)
set -uo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
stand_ins=$source_dir/tests/scripts/stand-ins
source "$source_dir/scripts/lib/checks.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bin=$work/bin
mkdir -p "$bin"
for program in cmake ctest ldd; do
  ln -s "$stand_ins/$program.sh" "$bin/$program"
done
ln -s "$stand_ins/emulator.sh" "$bin/qemu-aarch64"

# new_tree NAME: a copy of what the stages run (.ci/run, scripts/, the
# lint's settings) and a table of typed texts in a fresh folder of the work
# folder, a git work tree as a clone is (the lint lists git's files), with a
# reference build of a stand-in rearrange; sets tree to its path.
new_tree() {
  tree=$work/$1
  mkdir -p "$tree/tests/support" "$tree/app/web" "$tree/reference/bin"
  cp -R "$source_dir/.ci" "$source_dir/scripts" "$tree/"
  cp "$source_dir"/{.clang-format,.editorconfig,.gitignore,.prettierrc.json,.shellcheckrc} "$tree/"
  # A table of typed texts of each kind of row: a text under the point
  # alone, one under the comma alone, one under both.
  printf '%s\t%s\t%s\t%s\n' default_texts_with_a_point 1.618033989 0.001 point \
    default_texts_with_a_comma 1,618033989 0,001 comma target_zero 0 0,5 both >"$tree/tests/support/typed_text_cases.tsv"
  cp "$source_dir/app/web/eslint.config.mjs" "$source_dir/app/web/package.json" "$tree/app/web/"
  [[ -d $source_dir/app/web/node_modules ]] && ln -s "$source_dir/app/web/node_modules" "$tree/app/web/node_modules"
  touch "$tree/reference/CMakeCache.txt"
  cp "$stand_ins/rearrange.sh" "$tree/reference/bin/rearrange"
  git -C "$tree" init -q
}

# ci TREE STAGE [VARIABLE=VALUE...]: runs .ci/run STAGE in the tree, with the
# stand-ins first on PATH and the variables set; sets ci_status (.ci/run's
# exit status) and stage_status (the stage's, "none" where it did not end).
ci() {
  local tree=$1 stage=$2
  shift 2
  (
    cd "$tree" && env -u SHARDS -u STAND_IN_CTEST -u STAND_IN_BUILD PATH="$bin:$PATH" \
      RIEMANN_EVERYTHING_INSTALLED=1 RIEMANN_REFERENCE_BUILD="$tree/reference" STAND_IN_LOG="$tree/stand-ins.log" \
      LANES=1 JOBS=1 "$@" bash .ci/run "$stage" >"$tree/ci.out" 2>&1
  )
  ci_status=$?
  stage_status=none
  [[ -f $tree/build-ci/$stage.done ]] && read -r _ stage_status _ <"$tree/build-ci/$stage.done"
}

# passes WHAT TREE STAGE [VARIABLE=VALUE...], fails WHAT TREE STAGE ...: runs
# the stage and checks that it and .ci/run passed, or both failed.
passes() {
  local what=$1
  shift
  ci "$@"
  ((ci_status == 0)) && [[ $stage_status == 0 ]] && grep -q -- "^-- $2: passed" "$1/ci.out" ||
    fail "$2 with $what: .ci/run ended with $ci_status, the stage with $stage_status, not both 0: $(tail -n 20 "$1/ci.out")"
}

fails() {
  local what=$1
  shift
  ci "$@"
  ((ci_status != 0)) && [[ $stage_status != 0 && $stage_status != none ]] && grep -q -- "^-- $2: FAILED" "$1/ci.out" ||
    fail "$2 with $what: .ci/run ended with $ci_status, the stage with $stage_status, not both failed: $(tail -n 20 "$1/ci.out")"
}

native_tests() {
  note "the native tests (scripts/test.sh): ctest's status, a failing build"
  new_tree native
  passes "nothing planted" "$tree" native-tests
  grep -q -- '^ctest .*--label-exclude lint' "$tree/stand-ins.log" ||
    fail "under .ci/run the native tests run the lint again: $(grep ctest "$tree/stand-ins.log")"
  fails "a failing test" "$tree" native-tests STAND_IN_CTEST=fail
  grep -q 'Tests run: 3, passed: 2, failed: 1' "$tree/build-ci/native-tests.log" ||
    fail "the native tests' count of a failing test: $(tail -n 3 "$tree/build-ci/native-tests.log")"
  : >"$tree/stand-ins.log"
  fails "a failing build" "$tree" native-tests STAND_IN_BUILD=fail
  ! grep -q '^ctest' "$tree/stand-ins.log" || fail "the tests ran after the build failed"
  # The README's test command, alone, runs every test, the lint's too.
  : >"$tree/stand-ins.log"
  (cd "$tree" && env -u RIEMANN_LINT_STAGE PATH="$bin:$PATH" RIEMANN_EVERYTHING_INSTALLED=1 \
    STAND_IN_LOG="$tree/stand-ins.log" bash scripts/test.sh >"$tree/test.out" 2>&1) || fail "scripts/test.sh alone failed: $(tail -n 5 "$tree/test.out")"
  grep '^ctest' "$tree/stand-ins.log" | grep -q -- '--label-exclude' &&
    fail "scripts/test.sh alone leaves tests out: $(grep ctest "$tree/stand-ins.log")"

}

aarch64_tests() {
  note "the aarch64 tests: ctest's status, the typed texts compared under each separator"
  new_tree aarch64
  mkdir -p "$tree/build-aarch64/bin" "$tree/build-aarch64/test-locales"
  # The comma's locale, as the aarch64 build compiles it for its tests
  # (localedef ends with 1 where it only warned).
  localedef -i de_DE -f UTF-8 "$tree/build-aarch64/test-locales/de_DE.UTF-8" >/dev/null 2>&1
  [[ $(LOCPATH=$tree/build-aarch64/test-locales LC_ALL=de_DE.UTF-8 locale decimal_point) == , ]] ||
    fail_and_exit "localedef could not make de_DE.UTF-8 (Debian package locales)"
  touch "$tree/build-aarch64/CTestTestfile.cmake"
  cp "$stand_ins/rearrange.sh" "$tree/build-aarch64/bin/rearrange"
  passes "nothing planted" "$tree" aarch64-tests
  # Two rows are typed under the comma, two under the point.
  comma_runs=$(grep -c "^same bytes: .* under ','" "$tree/build-ci/aarch64-tests.log")
  ((comma_runs == 2)) || fail "the aarch64 comparison ran $comma_runs texts under the comma, not 2"
  grep -qx 'Typed texts compared with the reference build: 4, differing: 0' "$tree/build-ci/aarch64-tests.log" ||
    fail "the aarch64 comparison's count: $(grep 'Typed texts compared' "$tree/build-ci/aarch64-tests.log")"
  fails "a failing test" "$tree" aarch64-tests STAND_IN_CTEST=fail
  for separator in point comma; do
    echo "$separator" >"$tree/build-aarch64/bin/wrong-under"
    fails "other bytes under the $separator" "$tree" aarch64-tests
    grep -q '^Typed texts compared with the reference build: [0-9]*, differing: [1-9]' "$tree/build-ci/aarch64-tests.log" ||
      fail "the aarch64 comparison did not count the texts that differ under the $separator"
  done
  rm "$tree/build-aarch64/bin/wrong-under"

}

clang_libcxx_tests() {
  note "the clang/libc++ tests: ctest's status"
  new_tree clang-libcxx
  mkdir -p "$tree/build-clang-libcxx/bin"
  cp "$stand_ins/rearrange.sh" "$tree/build-clang-libcxx/bin/core_tests"
  cp "$stand_ins/rearrange.sh" "$tree/build-clang-libcxx/bin/rearrange"
  passes "nothing planted" "$tree" clang-libcxx-tests
  fails "a failing test" "$tree" clang-libcxx-tests STAND_IN_CTEST=fail

}

every_write() {
  note "every write failed once, in shards: each shard's status"
  new_tree every-write
  cp "$stand_ins/fault_injection_tests.sh" "$tree/reference/bin/fault_injection_tests"
  passes "nothing planted" "$tree" every-write SHARDS=3
  for shard in 0/3 1/3 2/3; do
    echo "$shard" >"$tree/reference/bin/failing-shard"
    fails "shard $shard failing" "$tree" every-write SHARDS=3
  done

}

lint() {
  note "the lint: each step on a file that breaks its rule"
  if [[ -d $source_dir/app/web/node_modules ]]; then
    new_tree lint
    # Only what the lint stage runs, so that the lint has less to read.
    find "$tree/scripts" -name '*.sh' ! -name lint.sh ! -path '*/lib/*' -delete
    passes "nothing planted" "$tree" lint
    # Each row: the step that must fail, the file planted, its text, which
    # breaks that step's rule and no other. All are planted at once: each
    # step must fail, and each file must be named in what the lint said.
    violations=(
      "clang-format|platform/planted.cpp|int  planted( ) {return 1;}\n"
      "shellcheck|scripts/planted-quotes.sh|#!/usr/bin/env bash\necho \$1\n"
      "shfmt|scripts/planted-indent.sh|#!/usr/bin/env bash\nif true; then\n      echo \"planted\"\nfi\n"
      "eslint|app/web/page/planted-unused.js|const unused = 1;\n"
      "eslint|tests/web/planted-unused.mjs|const unused = 1;\n"
      "eslint|tests/web/planted-unused.cjs|const unused = 1;\n"
      "prettier|app/web/page/planted-layout.js|export const planted = {a:1};\n"
      "whitespace|docs/planted-blank.md|Blanks at the end \n"
      "whitespace|scripts/planted-tab.sh|#!/usr/bin/env bash\necho \"planted\there\"\n"
      "whitespace|docs/planted-end.txt|No line end at the end"
      "whitespace|docs/planted-crlf.json|{}\r\n"
    )
    steps=()
    for violation in "${violations[@]}"; do
      IFS='|' read -r step file text <<<"$violation"
      mkdir -p "$(dirname "$tree/$file")"
      printf '%b' "$text" >"$tree/$file"
      [[ " ${steps[*]} " == *" $step "* ]] || steps+=("$step")
    done
    fails "a file breaking each rule" "$tree" lint
    grep -qx "lint: FAILED: ${steps[*]}" "$tree/build-ci/lint.log" ||
      fail "not every lint step failed: $(grep 'lint: ' "$tree/build-ci/lint.log")"
    for violation in "${violations[@]}"; do
      IFS='|' read -r step file _ <<<"$violation"
      grep -q "$file" "$tree/build-ci/lint.log" || fail "the lint did not name $file, which breaks the rule of $step"
    done
  else
    fail "the lint's cases need ESLint and Prettier: run npm ci in app/web"
  fi
}

groups=("$@")
((${#groups[@]})) || groups=(native_tests aarch64_tests clang_libcxx_tests every_write lint)
for group in "${groups[@]}"; do
  case $group in
    native_tests | aarch64_tests | clang_libcxx_tests | every_write | lint) "$group" ;;
    *) fail_and_exit "no group '$group' (native_tests aarch64_tests clang_libcxx_tests every_write lint)" ;;
  esac
done

end_checks scripts-test
