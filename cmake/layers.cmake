# The core's three layers, from the top down, each a folder and a library
# that links only the layers below it:
#
#   calc/  ->  output/  ->  platform/
#
# and above them the programs, a folder of app/ each (see riemann_app_folders
# below), which app/CMakeLists.txt checks the same way.
#
# Every build (the native one, the fuzzers, aarch64, Windows, the browser)
# takes the sources from these lists and makes the layers with
# riemann_add_core, so that each of them stops when a file of a layer
# includes a header of a layer above it.

set(RIEMANN_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)
cmake_path(NORMAL_PATH RIEMANN_SOURCE_ROOT)
set(RIEMANN_LAYER_CHECK ${CMAKE_CURRENT_LIST_DIR}/check_layer_includes.cmake)

# The software extended type, one job a file (tests/CMakeLists.txt copies
# all of it to plant faults in the copies).
set(riemann_extended_type_files
  platform/arithmetic/extended.h
  platform/arithmetic/wide_integer.h
  platform/arithmetic/encoding.h
  platform/arithmetic/round.h
  platform/arithmetic/preconditions.h
  platform/arithmetic/nan_rules.h
  platform/arithmetic/nan_rules.cpp
  platform/arithmetic/add_subtract.cpp
  platform/arithmetic/multiply.cpp
  platform/arithmetic/divide.cpp
  platform/arithmetic/as_double_shortcuts.cpp
  platform/arithmetic/compare.cpp
  platform/arithmetic/exponent.cpp
  platform/arithmetic/from_double.cpp
  platform/arithmetic/from_integer.cpp
  platform/arithmetic/to_double.cpp
  platform/arithmetic/to_integer.cpp
)
# What every system has: failures, the extended type with its powers of
# ten, the floating-point environment, the decimal separator, the start-up.
set(riemann_platform_sources
  platform/failures.cpp
  ${riemann_extended_type_files}
  platform/arithmetic/powers_of_ten.cpp
  platform/fp_environment.cpp
  platform/decimal_separator.cpp
  platform/start_up.cpp
)
# Each system's implementation of platform/system.h, and for the command line
# of platform/command_line.h (the browser has none). On Linux the bare file
# calls are a file of their own, which the fault-injection tests replace.
set(riemann_platform_linux_sources
  platform/linux/errno_codes.cpp
  platform/linux/files.cpp
  platform/linux/locale.cpp
  platform/linux/signals.cpp
  platform/linux/change_watch.cpp
  platform/linux/command_line.cpp
)
set(riemann_platform_linux_file_calls platform/linux/system_calls.cpp)
set(riemann_platform_windows_sources platform/windows/system.cpp platform/windows/command_line.cpp)
set(riemann_platform_windows_file_calls "")
# The browser: the files in memory, the separator handed in by the page.
set(riemann_platform_web_sources
  platform/web/files.cpp
  platform/web/locale.cpp
)
set(riemann_platform_web_file_calls "")

set(riemann_output_sources
  output/integer_text.cpp
  output/term_text.cpp
  output/text_file.cpp
  output/number_field.cpp
  output/documents.cpp
  output/between_document.cpp
)

set(riemann_calc_sources
  calc/number_reading.cpp
  calc/term_table.cpp
  calc/decimal_count.cpp
  calc/walk.cpp
  calc/calculation_run.cpp
  calc/pattern_limit.cpp
  calc/pattern_run.cpp
  calc/between_run.cpp
)

# The layers, in order, with the folders each may include from.
set(riemann_layers platform output calc)
set(riemann_platform_may_include platform)
set(riemann_output_may_include output platform)
set(riemann_calc_may_include calc output platform)

# The folders of app/ with the folders each may include: app/form (what
# both windows share) the core alone, the command line the core alone, each
# window or page program its own folder, app/form and the core. A program
# may include the headers of the toolkit it is written with (_toolkit) and
# of the folder of platform/ for the one system it runs on (_system); no
# other program's folder, no other system's.
set(riemann_app_folders app/form app/cli app/qt app/win32 app/web)
set(riemann_app_form_may_include app/form calc output platform)
set(riemann_app_cli_may_include app/cli calc output platform)
set(riemann_app_qt_may_include app/qt app/form calc output platform)
set(riemann_app_qt_toolkit qt)
set(riemann_app_qt_system linux)
set(riemann_app_win32_may_include app/win32 app/form calc output platform)
set(riemann_app_win32_toolkit windows)
set(riemann_app_web_may_include app/web app/form calc output platform)
set(riemann_app_web_toolkit emscripten)
set(riemann_app_web_system web)

function(riemann_absolute_sources out)
  set(result "")
  foreach(source ${ARGN})
    list(APPEND result ${RIEMANN_SOURCE_ROOT}/${source})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# A build step that reads every file of a layer's or a program's folder
# (sources, headers and included tables) and stops when one includes from a
# folder it may not include: a layer above, another program, a system's
# header it has no business with.
function(riemann_check_layer_includes target layer)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS
       ${RIEMANN_SOURCE_ROOT}/${layer}/*.h ${RIEMANN_SOURCE_ROOT}/${layer}/*.cpp
       ${RIEMANN_SOURCE_ROOT}/${layer}/*.inc)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/layer_checks/${target}.checked)
  string(REPLACE "/" "_" key "${layer}")
  if(NOT DEFINED riemann_${key}_may_include)
    message(FATAL_ERROR "riemann_check_layer_includes: nothing says what ${layer}/ may include")
  endif()
  string(REPLACE ";" "," allowed "${riemann_${key}_may_include}")
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${RIEMANN_SOURCE_ROOT} -DLAYER=${layer} -DALLOWED=${allowed}
            -DTOOLKIT=${riemann_${key}_toolkit} -DSYSTEM=${riemann_${key}_system}
            -DSTAMP=${stamp} -P ${RIEMANN_LAYER_CHECK}
    DEPENDS ${files} ${RIEMANN_LAYER_CHECK}
    COMMENT "Checking that ${layer}/ includes only from the folders it may include"
    VERBATIM)
  add_custom_target(${target}_includes DEPENDS ${stamp})
  add_dependencies(${target} ${target}_includes)
endfunction()

# riemann_add_core(SYSTEM linux|windows|web [PREFIX p])
# makes, for one system:
#   <p>platform, <p>output, <p>calc   object libraries, one per layer, each
#                                       linking only the layers below it
#   <p>core                            a static library of all three and the
#                                       system's bare file calls
# and sets <p>core_objects in the caller: the objects of the three layers
# without the bare file calls, for a build that brings calls of its own.
# PREFIX defaults to riemann_.
function(riemann_add_core)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "SYSTEM;PREFIX" "")
  if(NOT DEFINED arg_PREFIX)
    set(arg_PREFIX riemann_)
  endif()
  if(NOT DEFINED riemann_platform_${arg_SYSTEM}_sources)
    message(FATAL_ERROR "riemann_add_core: no platform sources for the system '${arg_SYSTEM}'")
  endif()
  set(p ${arg_PREFIX})

  riemann_absolute_sources(platform_sources ${riemann_platform_sources}
                           ${riemann_platform_${arg_SYSTEM}_sources})
  riemann_absolute_sources(output_sources ${riemann_output_sources})
  riemann_absolute_sources(calc_sources ${riemann_calc_sources})
  riemann_absolute_sources(file_calls ${riemann_platform_${arg_SYSTEM}_file_calls})

  add_library(${p}platform OBJECT ${platform_sources})
  target_include_directories(${p}platform PUBLIC ${RIEMANN_SOURCE_ROOT})
  add_library(${p}output OBJECT ${output_sources})
  target_link_libraries(${p}output PUBLIC ${p}platform)
  add_library(${p}calc OBJECT ${calc_sources})
  target_link_libraries(${p}calc PUBLIC ${p}output)
  foreach(layer ${riemann_layers})
    riemann_check_layer_includes(${p}${layer} ${layer})
  endforeach()

  set(objects $<TARGET_OBJECTS:${p}platform> $<TARGET_OBJECTS:${p}output> $<TARGET_OBJECTS:${p}calc>)
  add_library(${p}core STATIC ${objects} ${file_calls})
  target_include_directories(${p}core PUBLIC ${RIEMANN_SOURCE_ROOT})
  set(${p}core_objects ${objects} PARENT_SCOPE)
endfunction()
