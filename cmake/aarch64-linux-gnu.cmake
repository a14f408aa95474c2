# Cross build for Linux on 64-bit ARM from a Debian x86-64 machine:
#   cmake -S . -B DIR -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
# Compilers from g++-aarch64-linux-gnu; Qt 6, GoogleTest and the X libraries
# from Debian's arm64 multiarch packages (in /usr/lib/aarch64-linux-gnu);
# moc and uic from the host's Qt. scripts/cross/aarch64-build.sh installs all
# of it and uses this file.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Multiarch: the arm64 packages sit next to the host's under /usr, in the
# aarch64-linux-gnu library folders, so / is the root and the library
# architecture picks the folders. The cross C library is under
# /usr/aarch64-linux-gnu. Programs (moc, uic, pkg-config) are the host's.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's build tools (moc, uic) run on the host: Qt finds them through the
# host's Qt installation, /usr/lib/qt6/libexec.
set(QT_HOST_PATH /usr CACHE PATH "Host Qt installation for moc and uic")

# pkg-config must describe the arm64 libraries, not the host's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# Test programs run under qemu-user: for the test discovery of
# gtest_discover_tests, for ctest, and for the tests that start the programs
# themselves (tests/CMakeLists.txt hands it on). No -L: the arm64 loader and
# libraries are where the kernel and the loader look for them anyway
# (/lib/ld-linux-aarch64.so.1, /usr/lib/aarch64-linux-gnu).
find_program(RIEMANN_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${RIEMANN_QEMU_AARCH64})
