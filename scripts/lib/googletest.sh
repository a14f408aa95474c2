# Sourced: GoogleTest built from the sources Debian installs in
# /usr/src/googletest, for a build whose compiler or library differs from
# the one Debian's libgtest was made with (mingw-w64, libc++).
#   build_googletest DIR JOBS CMAKE_ARGUMENT...
# builds it once into DIR/googletest (the build in DIR/googletest-build) with
# the given compiler arguments, and prints the folder to give CMake as
# GTest_DIR.
build_googletest() {
  local dir=$1 jobs=$2
  shift 2
  local prefix=$dir/googletest
  if [[ ! -f $prefix/lib/cmake/GTest/GTestConfig.cmake ]]; then
    nice cmake -S /usr/src/googletest -B "$dir/googletest-build" "$@" \
      -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
    nice cmake --build "$dir/googletest-build" -j"$jobs" >/dev/null
    cmake --install "$dir/googletest-build" >/dev/null
  fi
  echo "$prefix/lib/cmake/GTest"
}
