#!/usr/bin/env bash
# Cross-builds both programs and the tests for Linux on 64-bit ARM (aarch64)
# into DIR, on Debian 12 x86-64, with g++-aarch64-linux-gnu and Debian's arm64
# multiarch packages of Qt 6 and GoogleTest (cmake/aarch64-linux-gnu.cmake);
# Release, no benchmarks (preset aarch64). The tests compare the aarch64
# rearrange with the native build's (scripts/lib/reference-build.sh), which
# they build where it is missing. Installs what is missing (as root, or
# through sudo).
# Usage: bash scripts/cross-build.sh aarch64 DIR
set -euo pipefail
if [[ $# -ne 1 ]]; then
  echo "usage: bash scripts/cross-build.sh aarch64 DIR" >&2
  exit 2
fi
dir=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

source "$source_dir/scripts/lib/as-root.sh"
source "$source_dir/scripts/lib/jobs.sh"
source "$source_dir/scripts/lib/packages.sh"
source "$source_dir/scripts/lib/cross-packages.sh"

# The host's tools: compilers, CMake, moc and uic, and what the tests run
# with (Xvfb, xdotool, latex, ...), as for the native build.
as_root bash "$source_dir/scripts/install-deps.sh"

# The cross compiler, the emulator and the arm64 libraries; after an install
# the build's own test locales are compiled afresh (see
# scripts/lib/cross-packages.sh).
if install_aarch64_packages; then
  rm -rf "$dir/test-locales"
fi

cmake -S "$source_dir" --preset aarch64 -B "$dir"
nice cmake --build "$dir"
