#!/usr/bin/env bash
# Builds the Debian package from a configured build directory, checks its
# files and declared dependencies, validates the desktop entry, checks the
# package against Debian's and the desktops' conventions
# (package_conventions.sh: lintian, manual pages, AppStream data, icons) and
# starts the unpacked window program under Xvfb until its window appears.
# Usage: package_test.sh BUILD_DIR SOURCE_DIR
# The environment variable PROGRAM_LAUNCHER, when set, names an emulator that
# the unpacked program is started through (qemu-aarch64 in a cross build).
set -euo pipefail
launcher=()
[[ -n ${PROGRAM_LAUNCHER:-} ]] && launcher=("$PROGRAM_LAUNCHER")
build=$(realpath "$1")
source=$(realpath "$2")
work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
source "$source/scripts/lib/checks.sh"

validation=$(desktop-file-validate "$source/packaging/invalid.riemann_series.RiemannSeries.desktop" 2>&1) || fail_and_exit "desktop entry: $validation"
[[ -z "$validation" ]] || fail_and_exit "desktop entry: $validation"

(cd "$build" && cpack -G DEB -B "$work/pkg" >"$work/cpack.log" 2>&1) || {
  cat "$work/cpack.log"
  fail_and_exit "cpack"
}
deb=$(ls "$work"/pkg/*.deb)
echo "package: $(basename "$deb")"

# Every file of the package (directories aside), exactly these.
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./|/|' | sort)
expected=$(
  sort <<'LIST'
/usr/bin/rearrange
/usr/bin/riemann-series
/usr/share/applications/invalid.riemann_series.RiemannSeries.desktop
/usr/share/doc/riemann-series/changelog.gz
/usr/share/doc/riemann-series/copyright
/usr/share/icons/hicolor/128x128/apps/riemann-series.png
/usr/share/icons/hicolor/16x16/apps/riemann-series.png
/usr/share/icons/hicolor/24x24/apps/riemann-series.png
/usr/share/icons/hicolor/256x256/apps/riemann-series.png
/usr/share/icons/hicolor/32x32/apps/riemann-series.png
/usr/share/icons/hicolor/48x48/apps/riemann-series.png
/usr/share/icons/hicolor/64x64/apps/riemann-series.png
/usr/share/icons/hicolor/scalable/apps/riemann-series.svg
/usr/share/man/man1/rearrange.1.gz
/usr/share/man/man1/riemann-series.1.gz
/usr/share/metainfo/invalid.riemann_series.RiemannSeries.metainfo.xml
LIST
)
[[ "$files" == "$expected" ]] || fail_and_exit "package files differ: $(diff <(echo "$expected") <(echo "$files"))"

# cmake --install puts the same files under any prefix.
cmake --install "$build" --prefix "$work/prefix" >/dev/null
installed=$(cd "$work/prefix" && find . -type f | sed 's|^\.|/usr|' | sort)
[[ "$installed" == "$expected" ]] || fail_and_exit "installed files differ: $(diff <(echo "$expected") <(echo "$installed"))"

depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for package in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 fonts-dejavu-core; do
  grep -q "\b$package\b" <<<"$depends" || fail_and_exit "Depends lacks $package"
done
[[ -n "$(dpkg-deb -f "$deb" Maintainer)" ]] || fail_and_exit "no maintainer"
[[ -n "$(dpkg-deb -f "$deb" Description)" ]] || fail_and_exit "no description"

dpkg-deb -x "$deb" "$work/root"

# The package is declared for the processor its programs are built for (a
# cross build must not be labelled with the build machine's architecture).
architecture=$(dpkg-deb -f "$deb" Architecture)
for program in rearrange riemann-series; do
  machine=$(LC_ALL=C readelf -h "$work/root/usr/bin/$program" | sed -n 's/^ *Machine: *//p')
  case $machine in
    "Advanced Micro Devices X86-64") expected_architecture=amd64 ;;
    AArch64) expected_architecture=arm64 ;;
    *) fail_and_exit "$program is built for an unknown machine: $machine" ;;
  esac
  [[ $architecture == "$expected_architecture" ]] ||
    fail_and_exit "the package is for $architecture, $program for $expected_architecture ($machine)"
done
echo "architecture: $architecture"
bash "$source/tests/package_conventions.sh" "$deb" "$work/root" "$source" || fail_and_exit "the package's conventions"
source "$source/scripts/lib/xvfb.sh"
XVFB_PID=""
start_xvfb "$work/xvfb.log" || fail_and_exit "Xvfb did not start"
xvfb_pid=$XVFB_PID
display=$DISPLAY
mkdir "$work/run"
(cd "$work/run" && DISPLAY="$display" QT_QPA_PLATFORM=xcb exec "${launcher[@]}" "$work/root/usr/bin/riemann-series") &
app_pid=$!
window=$(DISPLAY="$display" timeout 20 xdotool search --sync --onlyvisible --name "^Riemann series theorem" | head -n 1) ||
  fail_and_exit "the unpacked program showed no window"
echo "window $window: $(DISPLAY="$display" xdotool getwindowname "$window")"
kill -0 "$app_pid" || fail_and_exit "the program ended"
