#!/usr/bin/env bash
# Builds the Windows programs with mingw-w64 (x86-64, posix threads), each a
# statically linked .exe:
#   DIR/bin/rearrange.exe        the command-line front end
#   DIR/bin/riemann-series.exe   the window (a native Win32 dialog)
#   DIR/bin/core_tests.exe       the core's tests (GoogleTest, built from the
#                                sources Debian installs in /usr/src/googletest)
#   DIR/bin/hold_open.exe, DIR/bin/print_window_controls.exe,
#   DIR/bin/change_separator_in_window.exe with separator_hook.dll   helpers of the tests
#   DIR/riemann-series-*-windows-x86_64.zip           the two programs and the README
#   DIR/riemann-series-*-windows-x86_64.msi           the installer of the same (wixl)
# and, for the byte-for-byte comparison of the tests, the Linux front end in
# DIR/linux/bin/rearrange.
# usage: bash scripts/cross/windows-build.sh DIR
set -euo pipefail
[[ $# -eq 1 ]] || { echo "usage: windows-build.sh DIR" >&2; exit 2; }
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$1"
dir=$(cd "$1" && pwd)
jobs=${JOBS:-2}

source "$source_dir/scripts/lib/as-root.sh"
source "$source_dir/scripts/lib/packages.sh"
need_packages=()
command -v x86_64-w64-mingw32-g++-posix >/dev/null || need_packages+=(g++-mingw-w64-x86-64-posix)
[[ -f /usr/src/googletest/CMakeLists.txt ]] || need_packages+=(googletest)
command -v cmake >/dev/null || need_packages+=(cmake)
command -v python3 >/dev/null || need_packages+=(python3)
command -v rsvg-convert >/dev/null || need_packages+=(librsvg2-bin)
command -v wixl >/dev/null || need_packages+=(wixl)
install_packages "${need_packages[@]}"

toolchain=$source_dir/cmake/x86_64-w64-mingw32.cmake

# GoogleTest for Windows, once per build folder.
source "$source_dir/scripts/lib/googletest.sh"
gtest_dir=$(build_googletest "$dir" "$jobs" -DCMAKE_TOOLCHAIN_FILE="$toolchain")

nice cmake -S "$source_dir" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DGTest_DIR="$gtest_dir" -DRIEMANN_BUILD_BENCHMARKS=OFF >/dev/null
nice cmake --build "$dir" -j"$jobs"
(cd "$dir" && cpack -G ZIP >/dev/null)
nice cmake --build "$dir" --target msi

# The Linux front end of the same sources.
nice cmake -S "$source_dir" -B "$dir/linux" -DCMAKE_BUILD_TYPE=Release -DRIEMANN_BUILD_WINDOW=OFF \
  -DRIEMANN_BUILD_TESTS=OFF -DRIEMANN_BUILD_BENCHMARKS=OFF >/dev/null
nice cmake --build "$dir/linux" -j"$jobs" --target rearrange

ls "$dir"/bin/*.exe "$dir"/*.zip "$dir"/*.msi
