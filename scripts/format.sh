#!/usr/bin/env bash
# Lays out the whole tree as the format checks want it: clang-format-14 over
# the C++ files (.clang-format), shfmt over the shell scripts (its settings
# in .editorconfig), Prettier over the JavaScript
# (.prettierrc.json; the one pinned in app/web, installed with npm ci there).
# Changes files in place; `git diff` shows what it did.
# Usage: bash scripts/format.sh
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
cd "$source_dir"
source scripts/lib/source-files.sh
clang_format=${CLANG_FORMAT:-clang-format-14}
prettier=app/web/node_modules/.bin/prettier
command -v "$clang_format" >/dev/null || {
  echo "format.sh: $clang_format is missing" >&2
  exit 1
}
command -v shfmt >/dev/null || {
  echo "format.sh: shfmt is missing" >&2
  exit 1
}
[[ -x $prettier ]] || {
  echo "format.sh: $prettier is missing: run npm ci in app/web" >&2
  exit 1
}
cpp_files | xargs -d '\n' "$clang_format" -i --style=file
shell_files | xargs -d '\n' shfmt -w
javascript_files | xargs -d '\n' "$prettier" --write --log-level warn
