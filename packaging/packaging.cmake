# Installation into a prefix (cmake --install) and the Debian package
# (cpack -G DEB): both programs, the desktop entry and the icon. A Windows
# build packs a zip instead.
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/windows-zip.cmake)
  return()
endif()
include(GNUInstallDirs)

install(TARGETS rearrange RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET riemann-series)
  install(TARGETS riemann-series RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/riemann-series.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  # The program's own 32 by 32, 16-colour icon, in the icon theme and where
  # Debian's menus look for pixmaps.
  install(FILES ${PROJECT_SOURCE_DIR}/app/qt/mainicon.xpm
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps RENAME riemann-series.xpm)
  install(FILES ${PROJECT_SOURCE_DIR}/app/qt/mainicon.xpm
          DESTINATION ${CMAKE_INSTALL_DATADIR}/pixmaps RENAME riemann-series.xpm)
endif()

set(CPACK_PACKAGE_NAME riemann-series)
set(CPACK_PACKAGE_VENDOR "Riemann series developers")
set(CPACK_PACKAGE_CONTACT "Riemann series developers <dev@riemann-series.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Demonstrates the Riemann series theorem on the alternating harmonic series")
set(CPACK_PACKAGE_DESCRIPTION
    "A small desktop tool: type a target and a tolerance, and it rearranges the first\n"
    "100000 terms of the alternating harmonic series greedily towards the target,\n"
    "writing the rearranged series as a LaTeX document and a one-line summary.\n"
    "Includes the command-line front end rearrange.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# CPack takes the package architecture from the build machine's dpkg; a cross
# build names the architecture its programs are built for.
if(CMAKE_CROSSCOMPILING)
  if(CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
  elseif(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
  endif()
endif()
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# The shared libraries (Qt 6, the C++ runtime) are found by dpkg-shlibdeps;
# the font the window falls back to is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "texlive-latex-base")
include(CPack)
