#!/usr/bin/env bash
# Installs, on Debian 12 (as root), every package that building, running and
# testing the program needs, and registers the example locales system-wide
# (the tests compile their own into the build tree).
# Installs nothing when everything is already there.
set -euo pipefail

packages=(
  # build
  build-essential cmake pkg-config
  # window program
  qt6-base-dev libgl-dev fonts-dejavu-core fonts-liberation
  # tests and benchmarks
  #   locales: localedef and the locale sources, for the test locales
  #   file: dpkg-shlibdeps of the package build; desktop-file-utils: the package test
  #   x11-xserver-utils: xrdb; x11-utils: xwininfo, xprop; imagemagick: import
  libgtest-dev locales
  texlive-latex-base desktop-file-utils file
  xvfb xdotool x11-xserver-utils x11-utils openbox imagemagick libxcb1-dev
  # the end-to-end test reads the failure box's text through AT-SPI
  dbus-daemon at-spi2-core libglib2.0-bin
  # the icon's renderings (rsvg-convert); the package test's lintian,
  # AppStream validation, manual pages, changelog and XML checks
  librsvg2-bin lintian appstream man-db dpkg-dev libxml2-utils
  # reliability checks: sanitizers, libFuzzer, valgrind, setpriv
  clang-14 libclang-rt-14-dev valgrind util-linux
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

here=$(cd "$(dirname "$0")" && pwd)
if [[ -x "$here/generate-test-locales.sh" || -f "$here/generate-test-locales.sh" ]]; then
  bash "$here/generate-test-locales.sh"
fi
