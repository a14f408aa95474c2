# Sourced by the cross builds, their tests and .ci/run: what each other
# system's build and tests need beyond scripts/install-deps.sh (Debian 12).
# Each function installs what is missing and nothing else, so that .ci/run
# can install everything before any stage starts and the stages, side by
# side, find it all there. Needs scripts/lib/as-root.sh and
# scripts/lib/packages.sh sourced, and source_dir set to the project root.
#
# install_aarch64_packages: the cross compiler, the emulator the tests run
# under, and the arm64 libraries the programs and tests link with. Returns 0
# when it installed something (and made the system's locales again), 1 when
# everything was there.
# install_windows_build_packages, install_windows_test_packages,
# install_clang_libcxx_packages, install_web_packages: the same for the
# other builds (0 when all is there afterwards).
# install_every_cross_package: all of them.
# shellcheck disable=SC2154  # source_dir is the caller's
install_aarch64_packages() {
  local host_packages=(g++-aarch64-linux-gnu qemu-user)
  local arm64_packages=(qt6-base-dev:arm64 libgtest-dev:arm64 libgl-dev:arm64 libxcb1-dev:arm64)
  local missing
  mapfile -t missing < <(missing_packages "${host_packages[@]}" "${arm64_packages[@]}")
  ((${#missing[@]})) || return 1
  dpkg --print-foreign-architectures | grep -qx arm64 || as_root dpkg --add-architecture arm64
  install_packages "${missing[@]}" || exit 1
  # The arm64 C library comes at the host's version: the install may upgrade
  # libc6 and locales, which rebuilds the system's locale archive, and the
  # locales compiled with the older localedef may not load any more. So the
  # locale set-up runs after the installs: the system-wide locales are made
  # again (a build's own test locales must then be compiled afresh).
  as_root bash "$source_dir/scripts/generate-test-locales.sh"
  return 0
}

install_windows_build_packages() {
  local need_packages=()
  command -v x86_64-w64-mingw32-g++-posix >/dev/null || need_packages+=(g++-mingw-w64-x86-64-posix)
  [[ -f /usr/src/googletest/CMakeLists.txt ]] || need_packages+=(googletest)
  command -v cmake >/dev/null || need_packages+=(cmake)
  command -v python3 >/dev/null || need_packages+=(python3)
  command -v rsvg-convert >/dev/null || need_packages+=(librsvg2-bin)
  command -v wixl >/dev/null || need_packages+=(wixl)
  install_packages "${need_packages[@]}"
}

# What the Windows tests run with: wine64, an X server and its driver for the
# window, wine's own fonts (the caption buttons' Marlett), the installer's
# tools, and the comma locale of the Linux front end.
install_windows_test_packages() {
  local need_packages=()
  [[ -x /usr/lib/wine/wine64 ]] || command -v wine64 >/dev/null || need_packages+=(wine64 wine)
  command -v Xvfb >/dev/null || need_packages+=(xvfb)
  command -v xdotool >/dev/null || need_packages+=(xdotool)
  command -v import >/dev/null || need_packages+=(imagemagick)
  [[ -f /usr/share/wine/fonts/marlett.ttf ]] || need_packages+=(fonts-wine)
  command -v msiinfo >/dev/null || need_packages+=(msitools)
  command -v wixl >/dev/null || need_packages+=(wixl)
  install_packages "${need_packages[@]}" || return 1
  if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    as_root bash "$source_dir/scripts/generate-test-locales.sh"
  fi
}

install_clang_libcxx_packages() {
  local missing
  mapfile -t missing < <(missing_packages clang-14 libc++-14-dev libc++abi-14-dev googletest)
  install_packages "${missing[@]}"
}

# emscripten, Chromium for the page's tests, zip for the site's archive, and
# node and npm where none is on the path.
install_web_packages() {
  local packages=(emscripten chromium zip) missing
  # rsvg-convert renders the page's PNG icons, as it does the desktop's
  command -v rsvg-convert >/dev/null || packages+=(librsvg2-bin)
  command -v node >/dev/null || packages+=(nodejs)
  command -v npm >/dev/null || packages+=(npm)
  mapfile -t missing < <(missing_packages "${packages[@]}")
  install_packages "${missing[@]}"
}

install_every_cross_package() {
  install_aarch64_packages || true
  install_windows_build_packages && install_windows_test_packages && install_clang_libcxx_packages &&
    install_web_packages
}
