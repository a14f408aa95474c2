#!/usr/bin/env bash
# The format and lint checks, each a step that may be run alone (the native
# build runs each as a test of the label lint):
#   * clang-format  the C++ files against .clang-format (clang-format-14
#                   --dry-run -Werror; tables laid out by hand sit between
#                   "// clang-format off" and "// clang-format on")
#   * shellcheck    every shell file (settings in .shellcheckrc)
#   * shfmt         the shell files' layout (its settings in .editorconfig)
#   * eslint        the JavaScript (app/web/eslint.config.mjs)
#   * prettier      the JavaScript's layout (.prettierrc.json)
#   * whitespace    what .editorconfig asks of every text file: LF line
#                   ends, a line end at the end, no blanks at the ends of
#                   lines, no tabs in the C++, shell and JavaScript files
# ESLint and Prettier are those pinned in app/web/package-lock.json (npm ci
# in app/web installs them). scripts/format.sh applies clang-format, shfmt
# and Prettier to the whole tree.
# Usage: bash scripts/lint.sh [STEP...]   (every step when none is named)
set -uo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
cd "$source_dir" || exit 1
source scripts/lib/source-files.sh
all_steps=(clang-format shellcheck shfmt eslint prettier whitespace)
steps=("$@")
((${#steps[@]})) || steps=("${all_steps[@]}")
clang_format=${CLANG_FORMAT:-clang-format-14}
node_bin=app/web/node_modules/.bin

needs() { # PROGRAM HOW-TO-GET-IT
  command -v "$1" >/dev/null 2>&1 && return 0
  echo "lint: $1 is missing: $2" >&2
  return 1
}

check_clang_format() {
  needs "$clang_format" "apt-get install clang-format-14" || return 1
  cpp_files | xargs -d '\n' "$clang_format" --dry-run -Werror --style=file
}

check_shellcheck() {
  needs shellcheck "apt-get install shellcheck" || return 1
  shell_files | xargs -d '\n' shellcheck -f gcc
}

# shfmt reads its settings from .editorconfig only when given no layout
# options.
check_shfmt() {
  needs shfmt "apt-get install shfmt" || return 1
  shell_files | xargs -d '\n' shfmt -d
}

check_eslint() {
  needs "$node_bin/eslint" "run npm ci in app/web" || return 1
  javascript_files | xargs -d '\n' "$node_bin/eslint" --config app/web/eslint.config.mjs --max-warnings 0
}

check_prettier() {
  needs "$node_bin/prettier" "run npm ci in app/web" || return 1
  javascript_files | xargs -d '\n' "$node_bin/prettier" --check --log-level warn
}

# Files git keeps as text, but not the generated step tables, the fuzz
# seeds (data, some of them blanks on purpose), pictures and lock files.
whitespace_files() {
  project_files '*.cpp' '*.h' '*.sh' '*.js' '*.cjs' '*.mjs' '*.cmake' 'CMakeLists.txt' '*.md' '*.json' \
    '*.py' '*.ui' '*.rc' '*.css' '*.html' '*.yml' '*.txt' '*.tsv' | grep -v -e '^fuzz/corpus/' -e 'package-lock\.json$'
  echo .ci/run
}

# Each rule is one grep over every file at once (xargs may split a long list
# into a few calls), not a few processes per file: the whole tree takes well
# under a second. Each prints the file and what is wrong with it, the lines
# with blanks or tabs by number (the first three of a file).
check_whitespace() {
  local files tab_files found status=0
  mapfile -t files < <(whitespace_files)
  ((${#files[@]})) || return 0
  mapfile -t tab_files < <(printf '%s\n' "${files[@]}" | grep -E '(\.(cpp|h|sh|js|cjs|mjs)|^\.ci/run)$')
  found=$(each_file grep -l $'\r' -- "${files[@]}")
  report "$found" ': CR LF line ends' || status=1
  # -z reads a whole file as one record, so \z is the end of the file.
  found=$(each_file grep -LzP '\n\z' -- "${files[@]}" | while IFS= read -r file; do
    [[ -s $file ]] && echo "$file"
  done)
  report "$found" ': no line end at the end' || status=1
  found=$(each_file grep -HnE -m 3 '[[:blank:]]+$' -- "${files[@]}")
  report "$found" ' (blanks at the end)' || status=1
  if ((${#tab_files[@]})); then
    found=$(each_file grep -Hn -m 3 $'\t' -- "${tab_files[@]}")
    report "$found" ' (a tab)' || status=1
  fi
  return "$status"
}

# each_file COMMAND... -- FILE...: the command over all the files, in as few
# calls as xargs makes of them; its output, whatever its exit status (grep
# ends with 1 where nothing matched).
each_file() {
  local command=()
  while [[ $1 != -- ]]; do
    command+=("$1")
    shift
  done
  shift
  printf '%s\n' "$@" | xargs -d '\n' "${command[@]}" -- || true
}

# report FOUND SUFFIX: prints each line of FOUND with SUFFIX on standard
# error; fails when there is any.
report() {
  local line
  [[ -z $1 ]] && return 0
  while IFS= read -r line; do echo "$line$2"; done <<<"$1" >&2
  return 1
}

failed=()
for step in "${steps[@]}"; do
  case $step in
    clang-format) check_clang_format || failed+=("$step") ;;
    shellcheck) check_shellcheck || failed+=("$step") ;;
    shfmt) check_shfmt || failed+=("$step") ;;
    eslint) check_eslint || failed+=("$step") ;;
    prettier) check_prettier || failed+=("$step") ;;
    whitespace) check_whitespace || failed+=("$step") ;;
    *)
      echo "lint.sh: unknown step '$step' (${all_steps[*]})" >&2
      exit 2
      ;;
  esac
done
if ((${#failed[@]})); then
  echo "lint: FAILED: ${failed[*]}" >&2
  exit 1
fi
echo "lint (${steps[*]}): passed"
