#!/usr/bin/env bash
# Builds the Windows programs with mingw-w64 (x86-64, posix threads), each a
# statically linked .exe:
#   DIR/bin/rearrange.exe        the command-line front end
#   DIR/bin/riemann-series.exe   the window (a native Win32 dialog)
#   DIR/bin/core_tests.exe       the core's tests (GoogleTest, compiled in the
#                                build from the sources Debian installs in
#                                /usr/src/googletest)
#   DIR/bin/hold_open.exe, DIR/bin/print_window_controls.exe   helpers of the tests
#   DIR/riemann-series-*-windows-x86_64.zip           the two programs and the README
#   DIR/riemann-series-*-windows-x86_64.msi           the installer of the same (wixl)
# (preset windows) and, for the byte-for-byte comparison of the tests, the
# Linux front end of the native build (scripts/lib/reference-build.sh).
# usage: bash scripts/cross/windows-build.sh DIR
set -euo pipefail
[[ $# -eq 1 ]] || { echo "usage: windows-build.sh DIR" >&2; exit 2; }
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$1"
dir=$(cd "$1" && pwd)

source "$source_dir/scripts/lib/as-root.sh"
source "$source_dir/scripts/lib/jobs.sh"
source "$source_dir/scripts/lib/packages.sh"
source "$source_dir/scripts/lib/reference-build.sh"
need_packages=()
command -v x86_64-w64-mingw32-g++-posix >/dev/null || need_packages+=(g++-mingw-w64-x86-64-posix)
[[ -f /usr/src/googletest/CMakeLists.txt ]] || need_packages+=(googletest)
command -v cmake >/dev/null || need_packages+=(cmake)
command -v python3 >/dev/null || need_packages+=(python3)
command -v rsvg-convert >/dev/null || need_packages+=(librsvg2-bin)
command -v wixl >/dev/null || need_packages+=(wixl)
install_packages "${need_packages[@]}"

nice cmake -S "$source_dir" --preset windows -B "$dir" >/dev/null
nice cmake --build "$dir"
(cd "$dir" && cpack -G ZIP >/dev/null)
nice cmake --build "$dir" --target msi

# The Linux front end of the same sources.
build_reference rearrange

ls "$dir"/bin/*.exe "$dir"/*.zip "$dir"/*.msi
