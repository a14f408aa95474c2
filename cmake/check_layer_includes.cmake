# Reads every file of one layer's or one program's folder and stops with the
# file and line of each include that breaks the layering:
#   - a header of our own from a folder that is not this one's or one it may
#     include (ALLOWED, separated by commas: a layer such as calc, or a
#     program's folder such as app/form);
#   - outside the folders of one system (platform/linux/, platform/windows/,
#     platform/web/), a header of such a folder, or a header of an operating
#     system or of a toolkit: only those folders make system calls, and the
#     core has no window toolkit in it;
#   - inside one system's folder, a header of another system's folder.
# A program's folder may name the toolkit it is written with (TOOLKIT: qt,
# windows or emscripten), whose headers it may then include, and the system
# it runs on (SYSTEM: linux, windows or web), whose folder of platform/ it
# may then include; nothing else of an operating system.
# Usage: cmake -DROOT=dir -DLAYER=calc -DALLOWED=calc,output,platform
#              [-DTOOLKIT=qt] [-DSYSTEM=web] [-DSTAMP=file] [-DFILES=a,b]
#              -P check_layer_includes.cmake
# FILES (paths below ROOT) replaces the files found in the layer's folder.
cmake_minimum_required(VERSION 3.25)

set(systems linux windows web)
# Headers of an operating system or a toolkit, as regular expressions.
set(system_headers "^windows\\.h$" "^unistd\\.h$" "^fcntl\\.h$" "^sys/" "^signal\\.h$"
    "^locale\\.h$" "^langinfo\\.h$" "^emscripten" "^Q[A-Za-z]*$" "^Qt")
# The headers of each toolkit a program may be written with.
set(toolkit_qt_headers "^Q[A-Za-z]*$" "^Qt")
set(toolkit_windows_headers "^windows\\.h$")
set(toolkit_emscripten_headers "^emscripten")
if(DEFINED TOOLKIT AND NOT TOOLKIT STREQUAL "" AND NOT DEFINED toolkit_${TOOLKIT}_headers)
  message(FATAL_ERROR "check_layer_includes: no toolkit '${TOOLKIT}'")
endif()
if(DEFINED SYSTEM AND NOT SYSTEM STREQUAL "" AND NOT SYSTEM IN_LIST systems)
  message(FATAL_ERROR "check_layer_includes: no system '${SYSTEM}'")
endif()

string(REPLACE "," ";" allowed "${ALLOWED}")
if(DEFINED FILES AND NOT FILES STREQUAL "")
  string(REPLACE "," ";" relative_files "${FILES}")
else()
  file(GLOB_RECURSE relative_files RELATIVE ${ROOT}
       ${ROOT}/${LAYER}/*.h ${ROOT}/${LAYER}/*.cpp ${ROOT}/${LAYER}/*.inc)
endif()

# The system whose folder a path of ours lies in, or "" for none.
function(system_folder_of path out)
  set(found "")
  foreach(system ${systems})
    if(path MATCHES "^platform/${system}/")
      set(found ${system})
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Whether a header of ours lies in one of the allowed folders.
function(is_in_allowed_folder header out)
  set(found FALSE)
  foreach(folder ${allowed})
    string(LENGTH "${folder}/" length)
    string(SUBSTRING "${header}" 0 ${length} start)
    if(start STREQUAL "${folder}/")
      set(found TRUE)
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Whether a system's or a toolkit's header is one of the toolkit's own.
function(is_toolkit_header header out)
  set(found FALSE)
  if(DEFINED TOOLKIT AND NOT TOOLKIT STREQUAL "")
    foreach(pattern ${toolkit_${TOOLKIT}_headers})
      if(header MATCHES "${pattern}")
        set(found TRUE)
      endif()
    endforeach()
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

set(faults "")
foreach(relative ${relative_files})
  system_folder_of("${relative}" own_system)
  # Only the files of a system's folder may call the system directly.
  set(calls_the_system FALSE)
  if(NOT own_system STREQUAL "")
    set(calls_the_system TRUE)
  elseif(DEFINED SYSTEM)
    set(own_system "${SYSTEM}")
  endif()
  file(STRINGS ${ROOT}/${relative} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(header ${CMAKE_MATCH_1})
      if(NOT header MATCHES "/")
        continue()  # beside the file itself, in its own folder
      endif()
      is_in_allowed_folder("${header}" allowed_folder)
      if(NOT allowed_folder)
        string(REGEX REPLACE "/[^/]*$" "" folder ${header})
        list(APPEND faults "${relative}: \"${header}\" is in ${folder}/, which ${LAYER}/ may not include")
        continue()
      endif()
      system_folder_of("${header}" header_system)
      if(NOT header_system STREQUAL "" AND NOT header_system STREQUAL own_system)
        list(APPEND faults "${relative}: \"${header}\" belongs to the ${header_system} side of platform/")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>" AND NOT calls_the_system)
      set(header ${CMAKE_MATCH_1})
      is_toolkit_header("${header}" toolkit_header)
      if(toolkit_header)
        continue()
      endif()
      foreach(pattern ${system_headers})
        if(header MATCHES "${pattern}")
          list(APPEND faults "${relative}: <${header}> is a system's or a toolkit's header")
        endif()
      endforeach()
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes against the layers:\n  ${text}")
endif()
if(DEFINED STAMP)
  get_filename_component(stamp_folder ${STAMP} DIRECTORY)
  file(MAKE_DIRECTORY ${stamp_folder})
  file(TOUCH ${STAMP})
endif()
