# What the Windows programs carry beyond their code, and the installer:
# - each .exe its version information and its application manifest, from
#   program.rc.in and program.manifest.in;
# - target msi: riemann-series-VERSION-windows-x86_64.msi, made with wixl
#   (Debian package wixl, from msitools) from riemann-series.wxs.
set(RIEMANN_VENDOR "Riemann series developers")
set(RIEMANN_PRODUCT_NAME "Riemann series theorem")
set(RIEMANN_COPYRIGHT "Copyright (C) 2026 Riemann series developers")

function(riemann_windows_program_resources target description)
  set(RIEMANN_RC_NAME ${target})
  set(RIEMANN_RC_FILE ${target}.exe)
  set(RIEMANN_RC_DESCRIPTION ${description})
  set(RIEMANN_RC_IDENTITY RiemannSeries.${target})
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/windows-resources)
  set(RIEMANN_RC_MANIFEST ${dir}/${target}.manifest)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/program.manifest.in ${RIEMANN_RC_MANIFEST} @ONLY)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/program.rc.in ${dir}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${dir}/${target}.rc)
  set_property(SOURCE ${dir}/${target}.rc TARGET_DIRECTORY ${target}
               APPEND PROPERTY OBJECT_DEPENDS ${RIEMANN_RC_MANIFEST})
endfunction()

riemann_windows_program_resources(rearrange "Riemann series theorem, command line")
if(TARGET riemann-series)
  riemann_windows_program_resources(riemann-series "Riemann series theorem")

  find_program(WIXL wixl)
  if(WIXL)
    riemann_icon_ico_file(ico)
    set(msi ${CMAKE_BINARY_DIR}/riemann-series-${PROJECT_VERSION}-windows-x86_64.msi)
    set(wxs ${CMAKE_CURRENT_LIST_DIR}/riemann-series.wxs)
    # wixl reads the files by names relative to its working folder, so they
    # are gathered into one.
    set(staging ${CMAKE_BINARY_DIR}/msi-files)
    file(MAKE_DIRECTORY ${staging})
    add_custom_command(OUTPUT ${msi}
      COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:riemann-series> $<TARGET_FILE:rearrange>
              ${PROJECT_SOURCE_DIR}/README.md ${ico} ${staging}
      COMMAND ${WIXL} --arch x64 --output ${msi}
              -D Version=${PROJECT_VERSION}
              -D WindowProgram=$<TARGET_FILE_NAME:riemann-series>
              -D CommandLineProgram=$<TARGET_FILE_NAME:rearrange>
              -D Readme=README.md
              -D Icon=riemann-series.ico
              ${wxs}
      WORKING_DIRECTORY ${staging}
      DEPENDS ${wxs} ${ico} ${PROJECT_SOURCE_DIR}/README.md riemann-series rearrange
      COMMENT "Making the installer with wixl"
      VERBATIM)
    add_custom_target(msi DEPENDS ${msi})
  endif()
endif()
