# The check that stops a build whose layers include upwards
# (cmake/check_layer_includes.cmake), tried on small trees of one file each:
# every row is a file, its text, and whether the check must let it pass.
# Usage: cmake -DCHECK=cmake/check_layer_includes.cmake -DSCRATCH=dir -P layer_includes_test.cmake
cmake_minimum_required(VERSION 3.25)

# name | layer | folders it may include | file below the root | its text | expected
set(rows
  "own layer|output|output,platform|output/a.cpp|#include \"output/text_file.h\"|pass"
  "layer below|calc|calc,output,platform|calc/a.cpp|#include \"platform/failures.h\"|pass"
  "beside the file|output|output,platform|output/a.cpp|#include \"a.h\"|pass"
  "standard header|platform|platform|platform/a.cpp|#include <cstdint>|pass"
  "system header in the system's folder|platform|platform|platform/linux/a.cpp|#include <unistd.h>|pass"
  "own system's header|platform|platform|platform/linux/a.cpp|#include \"platform/linux/system_calls.h\"|pass"
  "layer above|output|output,platform|output/a.cpp|#include \"calc/walk.h\"|fail"
  "program above the core|calc|calc,output,platform|calc/a.h|  #  include \"app/qt/Unit1.h\"|fail"
  "bottom layer upwards|platform|platform|platform/a.cpp|#include \"output/number_field.h\"|fail"
  "table file upwards|calc|calc,output,platform|calc/a.inc|#include \"app/cli/x.h\"|fail"
  "system header outside the system folders|calc|calc,output,platform|calc/a.cpp|#include <unistd.h>|fail"
  "windows header in the common platform|platform|platform|platform/a.cpp|#include <windows.h>|fail"
  "toolkit header in the core|output|output,platform|output/a.cpp|#include <QString>|fail"
  "a system's folder from the common platform|platform|platform|platform/a.cpp|#include \"platform/linux/system_calls.h\"|fail"
  "another system's folder|platform|platform|platform/web/a.cpp|#include \"platform/linux/system_calls.h\"|fail"
)

set(failures 0)
foreach(row ${rows})
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 name)
  list(GET fields 1 layer)
  list(GET fields 2 allowed)
  list(GET fields 3 path)
  list(GET fields 4 text)
  list(GET fields 5 expected)
  set(root ${SCRATCH}/layer_includes)
  file(REMOVE_RECURSE ${root})
  file(WRITE ${root}/${path} "// fixture\n${text}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DLAYER=${layer} -DALLOWED=${allowed}
                          -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(result EQUAL 0)
    set(seen pass)
  else()
    set(seen fail)
  endif()
  if(NOT seen STREQUAL expected)
    message("FAILED ${name}: expected ${expected}, the check gave ${seen}\n${output}")
    math(EXPR failures "${failures} + 1")
  elseif(seen STREQUAL "fail" AND NOT output MATCHES "${path}")
    message("FAILED ${name}: the check refused it without naming ${path}\n${output}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
file(REMOVE_RECURSE ${SCRATCH}/layer_includes)
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} of the layer include cases failed")
endif()
