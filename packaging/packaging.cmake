# Installation into a prefix (cmake --install) and the Debian package
# (cpack -G DEB): both programs, their manual pages, the copyright file and
# the changelog; with the window, its desktop entry, its AppStream data and
# its icon in every size of the icon theme. A Windows build packs a zip and
# an installer instead.
#
# The program's identity for desktops and software centres (reverse-DNS,
# from the project's contact address) and the date of this version's
# release, which the manual pages and the AppStream data carry.
set(RIEMANN_APP_ID invalid.riemann_series.RiemannSeries)
set(RIEMANN_RELEASE_DATE 2026-12-17)
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/windows/windows-programs.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/windows-zip.cmake)
  return()
endif()
include(GNUInstallDirs)

install(TARGETS rearrange RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET riemann-series)
  install(TARGETS riemann-series RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/${RIEMANN_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/${RIEMANN_APP_ID}.metainfo.xml.in
                 ${CMAKE_CURRENT_BINARY_DIR}/${RIEMANN_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${RIEMANN_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  riemann_install_icon_theme(${CMAKE_INSTALL_DATADIR})
endif()
include(${CMAKE_CURRENT_LIST_DIR}/debian/documents.cmake)

set(CPACK_PACKAGE_NAME riemann-series)
set(CPACK_PACKAGE_VENDOR "Riemann series developers")
set(CPACK_PACKAGE_CONTACT "Riemann series developers <dev@riemann-series.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Demonstrates the Riemann series theorem on the alternating harmonic series")
set(CPACK_PACKAGE_DESCRIPTION
    "A small desktop tool for the Riemann series theorem: type a target and\n"
    "a tolerance, and it rearranges the first 100000 terms of the\n"
    "alternating harmonic series greedily towards the target, writing the\n"
    "rearranged series as a LaTeX document and a one-line summary.\n"
    "The results are exact to the last digit on every processor.\n"
    "Includes the command-line front end rearrange.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The programs go into the package without their symbol tables.
set(CPACK_STRIP_FILES ON)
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
