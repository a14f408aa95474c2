#!/usr/bin/env bash
# Cross-builds both programs and the tests for Linux on 64-bit ARM (aarch64)
# into DIR, on Debian 12 x86-64, with g++-aarch64-linux-gnu and Debian's arm64
# multiarch packages of Qt 6 and GoogleTest (cmake/aarch64-linux-gnu.cmake);
# Release, no benchmarks (preset aarch64). Also builds the host's rearrange in
# the native build (scripts/lib/reference-build.sh), which the tests compare
# the aarch64 one with. Installs what is missing (as root, or through sudo).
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
source "$source_dir/scripts/lib/reference-build.sh"

# The host's tools: compilers, CMake, moc and uic, and what the tests run
# with (Xvfb, xdotool, latex, ...), as for the native build.
as_root bash "$source_dir/scripts/install-deps.sh"

# The cross compiler, the emulator the tests run under, and the arm64
# libraries the programs and tests link with.
host_packages=(g++-aarch64-linux-gnu qemu-user)
arm64_packages=(qt6-base-dev:arm64 libgtest-dev:arm64 libgl-dev:arm64 libxcb1-dev:arm64)
mapfile -t missing < <(missing_packages "${host_packages[@]}" "${arm64_packages[@]}")
if ((${#missing[@]})); then
  dpkg --print-foreign-architectures | grep -qx arm64 || as_root dpkg --add-architecture arm64
  install_packages "${missing[@]}"
  # The arm64 C library comes at the host's version: the install may upgrade
  # libc6 and locales, which rebuilds the system's locale archive, and the
  # locales compiled with the older localedef may not load any more. So the
  # locale set-up runs after the installs: the system-wide locales are made
  # again, and the build's own test locales are compiled afresh.
  as_root bash "$source_dir/scripts/generate-test-locales.sh"
  rm -rf "$dir/test-locales"
fi

cmake -S "$source_dir" --preset aarch64 -B "$dir"
nice cmake --build "$dir"

# The host's rearrange from the same sources: the tests compare the bytes the
# aarch64 one writes with it.
build_reference rearrange
