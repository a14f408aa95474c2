#!/usr/bin/env bash
# Builds the core, the command-line front end and the core's tests with
# clang and LLVM's C++ library (libc++), the pair that macOS and the browser
# build use, into DIR (preset clang-libcxx). GoogleTest is compiled in the
# same build from Debian's sources in /usr/src/googletest with the same
# library (Debian's libgtest is built for libstdc++). Installs what is
# missing (as root, or through sudo).
# Usage: bash scripts/cross-build.sh clang-libcxx DIR
set -euo pipefail
[[ $# -eq 1 ]] || {
  echo "usage: bash scripts/cross-build.sh clang-libcxx DIR" >&2
  exit 2
}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$1"
dir=$(cd "$1" && pwd)

source "$source_dir/scripts/lib/as-root.sh"
source "$source_dir/scripts/lib/jobs.sh"
source "$source_dir/scripts/lib/packages.sh"
source "$source_dir/scripts/lib/cross-packages.sh"

as_root bash "$source_dir/scripts/install-deps.sh"
install_clang_libcxx_packages

nice cmake -S "$source_dir" --preset clang-libcxx -B "$dir" >/dev/null
nice cmake --build "$dir" --target rearrange core_tests
