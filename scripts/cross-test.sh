#!/usr/bin/env bash
# Runs the tests of a cross build made by scripts/cross-build.sh:
#   bash scripts/cross-test.sh aarch64 DIR   under qemu-user
#   bash scripts/cross-test.sh windows DIR   under wine64
#   bash scripts/cross-test.sh clang-libcxx DIR   the core tests of that build
#   bash scripts/cross-test.sh web DIR       the core under node, the node command line against the
#                                            native one, the page in headless Chromium
set -euo pipefail
if [[ $# -ne 2 ]]; then
  echo "usage: bash scripts/cross-test.sh aarch64|windows|clang-libcxx|web DIR" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
script="$here/cross/$1-test.sh"
[[ -f $script ]] || {
  echo "cross-test.sh: unknown target '$1'" >&2
  exit 2
}
exec bash "$script" "$2"
