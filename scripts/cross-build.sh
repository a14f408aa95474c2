#!/usr/bin/env bash
# Builds the programs and their tests for another system or processor:
#   bash scripts/cross-build.sh aarch64 DIR   Linux on 64-bit ARM
#   bash scripts/cross-build.sh windows DIR   Windows on x86-64 (mingw-w64)
#   bash scripts/cross-build.sh clang-libcxx DIR   this machine, with clang and libc++
#   bash scripts/cross-build.sh web DIR       the browser: the core in WebAssembly (emscripten), the page, node
# Installs what the cross build needs (Debian 12, as root).
set -euo pipefail
if [[ $# -ne 2 ]]; then
  echo "usage: bash scripts/cross-build.sh aarch64|windows|clang-libcxx|web DIR" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
script="$here/cross/$1-build.sh"
[[ -f $script ]] || {
  echo "cross-build.sh: unknown target '$1'" >&2
  exit 2
}
exec bash "$script" "$2"
