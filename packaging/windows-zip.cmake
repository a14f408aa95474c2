# The Windows programs as one zip (cpack -G ZIP): the two .exe files, which
# need no DLL beside them, and the README, in a folder of the package's name.
install(TARGETS rearrange RUNTIME DESTINATION .)
if(TARGET riemann-series)
  install(TARGETS riemann-series RUNTIME DESTINATION .)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION .)

set(CPACK_PACKAGE_NAME riemann-series)
set(CPACK_PACKAGE_VENDOR "Riemann series developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Demonstrates the Riemann series theorem on the alternating harmonic series")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_SYSTEM_NAME windows-x86_64)
set(CPACK_GENERATOR ZIP)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
include(CPack)
