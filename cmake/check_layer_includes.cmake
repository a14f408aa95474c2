# Reads every file of one layer's folder and stops with the file and line of
# each include that breaks the layering:
#   - a header of our own from a folder that is not this layer's or one below
#     (ALLOWED, separated by commas);
#   - outside the folders of one system (platform/linux/, platform/windows/,
#     platform/web/), a header of such a folder, or a header of an operating
#     system or of a toolkit: only those folders make system calls, and the
#     core has no window toolkit in it;
#   - inside one system's folder, a header of another system's folder.
# Usage: cmake -DROOT=dir -DLAYER=calc -DALLOWED=calc,output,platform
#              [-DSTAMP=file] [-DFILES=a,b] -P check_layer_includes.cmake
# FILES (paths below ROOT) replaces the files found in the layer's folder.
cmake_minimum_required(VERSION 3.25)

set(systems linux windows web)
# Headers of an operating system or a toolkit, as regular expressions.
set(system_headers "^windows\\.h$" "^unistd\\.h$" "^fcntl\\.h$" "^sys/" "^signal\\.h$"
    "^locale\\.h$" "^langinfo\\.h$" "^emscripten" "^Q[A-Za-z]*$" "^Qt")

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

set(faults "")
foreach(relative ${relative_files})
  system_folder_of("${relative}" own_system)
  file(STRINGS ${ROOT}/${relative} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(header ${CMAKE_MATCH_1})
      if(NOT header MATCHES "/")
        continue()  # beside the file itself, in its own folder
      endif()
      string(REGEX REPLACE "/.*" "" top ${header})
      if(NOT top IN_LIST allowed)
        list(APPEND faults "${relative}: \"${header}\" is in ${top}/, a layer above ${LAYER}/")
        continue()
      endif()
      system_folder_of("${header}" header_system)
      if(NOT header_system STREQUAL "" AND NOT header_system STREQUAL own_system)
        list(APPEND faults "${relative}: \"${header}\" belongs to the ${header_system} side of platform/")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>" AND own_system STREQUAL "")
      set(header ${CMAKE_MATCH_1})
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
