#!/usr/bin/env bash
# Builds the Windows programs with mingw-w64 (x86-64, posix threads), each a
# statically linked .exe:
#   DIR/bin/rearrange.exe        the command-line front end
#   DIR/bin/riemann-series.exe   the window (a native Win32 dialog)
#   DIR/bin/core_tests.exe       the core's tests (GoogleTest, compiled in the
#                                build from the sources Debian installs in
#                                /usr/src/googletest)
#   DIR/bin/hold_open.exe, DIR/bin/print_window_controls.exe,
#   DIR/bin/change_separator_in_window.exe with separator_hook.dll   helpers of the tests
#   DIR/riemann-series-*-windows-x86_64.zip           the two programs and the README
#   DIR/riemann-series-*-windows-x86_64.msi           the installer of the same (wixl)
# (preset windows). The tests compare them byte for byte with the Linux front
# end of the native build (scripts/lib/reference-build.sh), which they build
# where it is missing.
# usage: bash scripts/cross/windows-build.sh DIR
set -euo pipefail
[[ $# -eq 1 ]] || {
  echo "usage: windows-build.sh DIR" >&2
  exit 2
}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$1"
dir=$(cd "$1" && pwd)

source "$source_dir/scripts/lib/as-root.sh"
source "$source_dir/scripts/lib/jobs.sh"
source "$source_dir/scripts/lib/packages.sh"
source "$source_dir/scripts/lib/cross-packages.sh"
install_windows_build_packages

nice cmake -S "$source_dir" --preset windows -B "$dir" >/dev/null
nice cmake --build "$dir"
(cd "$dir" && cpack -G ZIP >/dev/null)
nice cmake --build "$dir" --target msi

ls "$dir"/bin/*.exe "$dir"/*.zip "$dir"/*.msi
