# The program's icon is drawn once, in this folder: riemann-series.svg, the
# scalable drawing, and riemann-series-16/24/32.svg, the same picture drawn
# by hand on the pixel grid of those sizes (rendered from the scalable
# drawing they come out blurred). Everything else is made from them at build
# time with rsvg-convert:
#   riemann_icon_png(SIZE VAR)            one PNG rendering, path in VAR
#   riemann_icon_pixels_header(TARGET)    the Qt window's compiled-in pictures
#   riemann_icon_ico_file(VAR)            the Windows icon, path in VAR
#   riemann_icon_ico(TARGET RC)           the same for a resource file of TARGET
#   riemann_install_icon_theme(DATADIR)   hicolor: scalable/apps and the PNGs
# Each function adds its commands in the directory it is called from, so the
# files it makes are sources of that directory's targets.
set(RIEMANN_ICON_DIR ${CMAKE_CURRENT_LIST_DIR})
set(RIEMANN_ICON_THEME_SIZES 16 24 32 48 64 128 256)

find_program(RSVG_CONVERT rsvg-convert)
find_package(Python3 COMPONENTS Interpreter)

function(riemann_need_icon_tools)
  if(NOT RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert (Debian package librsvg2-bin) renders the program's icon")
  endif()
  if(NOT Python3_Interpreter_FOUND)
    message(FATAL_ERROR "Python 3 writes the program's icon files")
  endif()
endfunction()

function(riemann_icon_png size out_var)
  riemann_need_icon_tools()
  set(drawing ${RIEMANN_ICON_DIR}/riemann-series-${size}.svg)
  if(NOT EXISTS ${drawing})
    set(drawing ${RIEMANN_ICON_DIR}/riemann-series.svg)
  endif()
  set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/riemann-series-${size}.png)
  # One command per file and directory, however many functions ask for it.
  get_property(made DIRECTORY PROPERTY RIEMANN_ICON_PNGS)
  if(NOT png IN_LIST made)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons
      COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${drawing}
      DEPENDS ${drawing}
      COMMENT "Rendering the icon at ${size} pixels"
      VERBATIM)
    set_property(DIRECTORY APPEND PROPERTY RIEMANN_ICON_PNGS ${png})
  endif()
  set(${out_var} ${png} PARENT_SCOPE)
endfunction()

# The window's icon at every size the icon theme installs, as runs of
# 0xAARRGGBB words in program_icon_pixels.h.
function(riemann_icon_pixels_header target)
  set(pngs "")
  foreach(size ${RIEMANN_ICON_THEME_SIZES})
    riemann_icon_png(${size} png)
    list(APPEND pngs ${png})
  endforeach()
  set(header ${CMAKE_CURRENT_BINARY_DIR}/icons/program_icon_pixels.h)
  add_custom_command(OUTPUT ${header}
    COMMAND ${Python3_EXECUTABLE} ${RIEMANN_ICON_DIR}/icon-files.py cxx ${header} ${pngs}
    DEPENDS ${RIEMANN_ICON_DIR}/icon-files.py ${pngs}
    VERBATIM)
  target_sources(${target} PRIVATE ${header})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/icons)
endfunction()

# riemann-series.ico with the sizes Windows shows (16 and 24 in lists and
# title bars, 32 and 48 on the desktop, 256 in large views); its path in VAR.
function(riemann_icon_ico_file out_var)
  set(pngs "")
  foreach(size 16 24 32 48 256)
    riemann_icon_png(${size} png)
    list(APPEND pngs ${png})
  endforeach()
  set(ico ${CMAKE_CURRENT_BINARY_DIR}/icons/riemann-series.ico)
  add_custom_command(OUTPUT ${ico}
    COMMAND ${Python3_EXECUTABLE} ${RIEMANN_ICON_DIR}/icon-files.py ico ${ico} ${pngs}
    DEPENDS ${RIEMANN_ICON_DIR}/icon-files.py ${pngs}
    VERBATIM)
  set(${out_var} ${ico} PARENT_SCOPE)
endfunction()

# The same icon for a resource file of TARGET, which names it as
# "riemann-series.ico".
function(riemann_icon_ico target resource_file)
  riemann_icon_ico_file(ico)
  target_sources(${target} PRIVATE ${ico})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/icons)
  set_property(SOURCE ${resource_file} APPEND PROPERTY OBJECT_DEPENDS ${ico})
endfunction()

# The icon theme's files: the drawing as scalable/apps and every PNG size.
function(riemann_install_icon_theme datadir)
  set(pngs "")
  foreach(size ${RIEMANN_ICON_THEME_SIZES})
    riemann_icon_png(${size} png)
    list(APPEND pngs ${png})
    install(FILES ${png} DESTINATION ${datadir}/icons/hicolor/${size}x${size}/apps RENAME riemann-series.png)
  endforeach()
  add_custom_target(icon_theme ALL DEPENDS ${pngs})
  install(FILES ${RIEMANN_ICON_DIR}/riemann-series.svg DESTINATION ${datadir}/icons/hicolor/scalable/apps)
endfunction()
