#!/usr/bin/env bash
# Builds the core, the command-line front end and the core's tests with
# clang and LLVM's C++ library (libc++), the pair that macOS and the browser
# build use, into DIR. GoogleTest is built from Debian's sources in
# /usr/src/googletest with the same library (Debian's libgtest is built for
# libstdc++). Installs what is missing (as root, or through sudo).
# Usage: bash scripts/cross-build.sh clang-libcxx DIR
set -euo pipefail
[[ $# -eq 1 ]] || { echo "usage: bash scripts/cross-build.sh clang-libcxx DIR" >&2; exit 2; }
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$1"
dir=$(cd "$1" && pwd)
jobs=${JOBS:-2}

source "$source_dir/scripts/lib/as-root.sh"
source "$source_dir/scripts/lib/packages.sh"

as_root bash "$source_dir/scripts/install-deps.sh"
mapfile -t missing < <(missing_packages clang-14 libc++-14-dev libc++abi-14-dev googletest)
install_packages "${missing[@]}"

compiler=(-DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14
          -DCMAKE_CXX_FLAGS=-stdlib=libc++ -DCMAKE_EXE_LINKER_FLAGS=-stdlib=libc++)

gtest_prefix=$dir/googletest
if [[ ! -f $gtest_prefix/lib/cmake/GTest/GTestConfig.cmake ]]; then
  nice cmake -S /usr/src/googletest -B "$dir/googletest-build" "${compiler[@]}" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX="$gtest_prefix" >/dev/null
  nice cmake --build "$dir/googletest-build" -j"$jobs" >/dev/null
  cmake --install "$dir/googletest-build" >/dev/null
fi

nice cmake -S "$source_dir" -B "$dir" "${compiler[@]}" -DCMAKE_BUILD_TYPE=Release \
  -DGTest_DIR="$gtest_prefix/lib/cmake/GTest" \
  -DRIEMANN_BUILD_WINDOW=OFF -DRIEMANN_BUILD_BENCHMARKS=OFF >/dev/null
nice cmake --build "$dir" -j"$jobs" --target rearrange core_tests
