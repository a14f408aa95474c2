#!/usr/bin/env bash
# Installs, on Debian 12 (as root), every package that building, running and
# testing the program needs, and registers the example locales system-wide
# (the tests compile their own into the build tree).
# Installs nothing when everything is already there.
set -euo pipefail
# .ci/run installs everything before its stages start and then says so, so
# that the stages running side by side do not check the packages and set up
# the locales again while the others' tests run.
if [[ ${RIEMANN_EVERYTHING_INSTALLED:-} == 1 ]]; then
  exit 0
fi

packages=(
  # build
  build-essential cmake pkg-config
  # window program
  qt6-base-dev libgl-dev fonts-dejavu-core fonts-liberation
  # tests and benchmarks
  #   locales: localedef and the locale sources, for the test locales
  #   file: dpkg-shlibdeps of the package build; desktop-file-utils: the package test
  #   x11-xserver-utils: xrdb; x11-utils: xwininfo, xprop; imagemagick: import;
  #   xclip: a long text pasted into the window
  libgtest-dev locales
  texlive-latex-base desktop-file-utils file
  xvfb xdotool xclip x11-xserver-utils x11-utils openbox imagemagick libxcb1-dev
  # the end-to-end test reads the failure box's text through AT-SPI
  dbus-daemon at-spi2-core libglib2.0-bin
  # the icon's renderings (rsvg-convert); the package test's lintian,
  # AppStream validation, manual pages, changelog and XML checks
  librsvg2-bin lintian appstream man-db dpkg-dev libxml2-utils
  # reliability checks: sanitizers, libFuzzer, valgrind, setpriv
  clang-14 libclang-rt-14-dev valgrind util-linux
  # format and lint checks (ESLint and Prettier come from npm, see app/web)
  clang-format-14 shellcheck shfmt
)
# node and npm for the JavaScript checks, where none is on the path.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/as-root.sh"
source "$here/lib/packages.sh"
mapfile -t missing < <(missing_packages "${packages[@]}")
install_packages "${missing[@]}"

# The example locales, system-wide (set -e stops here if they cannot be made).
bash "$here/generate-test-locales.sh"
