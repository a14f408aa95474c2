# The check that stops a build whose layers include upwards
# (cmake/check_layer_includes.cmake), tried on small trees of one file each:
# every row is a file, its text, and whether the check must let it pass;
# a program's row may end in the toolkit and the system the folder is
# written for (TOOLKIT=qt SYSTEM=web, as the build passes them).
# Usage: cmake -DCHECK=cmake/check_layer_includes.cmake -DSCRATCH=dir -P layer_includes_test.cmake
cmake_minimum_required(VERSION 3.25)

# name | layer | folders it may include | file below the root | its text | expected [| toolkit, system]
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
  # The programs above the core.
  "shared form part with the core|app/form|app/form,calc,output,platform|app/form/a.cpp|#include \"calc/walk.h\"|pass"
  "shared form part with a toolkit|app/form|app/form,calc,output,platform|app/form/a.h|#include <QString>|fail"
  "shared form part with a program|app/form|app/form,calc,output,platform|app/form/a.cpp|#include \"app/qt/Unit1.h\"|fail"
  "command line with the core|app/cli|app/cli,calc,output,platform|app/cli/a.cpp|#include \"platform/start_up.h\"|pass"
  "command line into the window program|app/cli|app/cli,calc,output,platform|app/cli/a.cpp|#include \"app/qt/application.h\"|fail"
  "command line with the shared form part|app/cli|app/cli,calc,output,platform|app/cli/a.cpp|#include \"app/form/form_design.h\"|fail"
  "a folder named like the own one|app/cli|app/cli,calc,output,platform|app/cli/a.cpp|#include \"app/cli2/x.h\"|fail"
  "command line with a system header|app/cli|app/cli,calc,output,platform|app/cli/a.cpp|#include <unistd.h>|fail"
  "command line with a system's folder|app/cli|app/cli,calc,output,platform|app/cli/a.cpp|#include \"platform/web/memory_files.h\"|fail"
  "window with its toolkit|app/qt|app/qt,app/form,calc,output,platform|app/qt/a.cpp|#include <QWidget>|pass|TOOLKIT=qt"
  "window with the shared form part|app/qt|app/qt,app/form,calc,output,platform|app/qt/a.cpp|#include \"app/form/form_design.h\"|pass|TOOLKIT=qt"
  "window into another window program|app/qt|app/qt,app/form,calc,output,platform|app/qt/a.cpp|#include \"app/win32/Unit1.h\"|fail|TOOLKIT=qt"
  "window with the system's own header|app/qt|app/qt,app/form,calc,output,platform|app/qt/a.cpp|#include <unistd.h>|fail|TOOLKIT=qt"
  "Windows dialog with its system's header|app/win32|app/win32,app/form,calc,output,platform|app/win32/a.cpp|#include <windows.h>|pass|TOOLKIT=windows"
  "Windows dialog with another toolkit|app/win32|app/win32,app/form,calc,output,platform|app/win32/a.cpp|#include <QString>|fail|TOOLKIT=windows"
  "page with its system's folder|app/web|app/web,app/form,calc,output,platform|app/web/a.cpp|#include \"platform/web/memory_files.h\"|pass|TOOLKIT=emscripten SYSTEM=web"
  "page with another system's folder|app/web|app/web,app/form,calc,output,platform|app/web/a.cpp|#include \"platform/linux/system_calls.h\"|fail|TOOLKIT=emscripten SYSTEM=web"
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
  set(defines "")
  list(LENGTH fields field_count)
  if(field_count GREATER 6)
    list(GET fields 6 extra)
    separate_arguments(extra UNIX_COMMAND "${extra}")
    foreach(define ${extra})
      list(APPEND defines -D${define})
    endforeach()
  endif()
  set(root ${SCRATCH}/layer_includes)
  file(REMOVE_RECURSE ${root})
  file(WRITE ${root}/${path} "// fixture\n${text}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DLAYER=${layer} -DALLOWED=${allowed} ${defines}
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
