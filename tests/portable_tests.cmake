# The core's tests that need no particular system: every build's test program
# holds them (native, aarch64, Windows), each beside the tests of its own
# system's platform layer (tests/linux/, tests/win32/). A test that starts a
# program, loads the C library's locales, reads errno or needs root belongs
# to one system and not here; each *_test.cpp in tests/ itself is one of
# these, and tests/CMakeLists.txt stops the configuration when one is not
# listed.
set(portable_test_directory ${CMAKE_CURRENT_LIST_DIR})
set(portable_test_sources
  ${portable_test_directory}/application_title_test.cpp
  ${portable_test_directory}/arithmetic_preconditions_test.cpp
  ${portable_test_directory}/calculation_run_test.cpp
  ${portable_test_directory}/decimal_count_test.cpp
  ${portable_test_directory}/extended_test.cpp
  ${portable_test_directory}/failure_boundary_test.cpp
  ${portable_test_directory}/form_descriptions_test.cpp
  ${portable_test_directory}/number_field_test.cpp
  ${portable_test_directory}/number_reading_bits_test.cpp
  ${portable_test_directory}/number_reading_test.cpp
  ${portable_test_directory}/pattern_limit_test.cpp
  ${portable_test_directory}/pattern_run_test.cpp
  ${portable_test_directory}/between_run_test.cpp
  ${portable_test_directory}/powers_of_ten_test.cpp
  ${portable_test_directory}/term_table_test.cpp
  ${portable_test_directory}/term_text_test.cpp
  ${portable_test_directory}/text_file_test.cpp
  ${portable_test_directory}/walk_test.cpp
  ${portable_test_directory}/walk_watcher_test.cpp
)

# Copies of the extended type, each with one fault planted, for the test that
# the differential check against the x87 unit catches such faults. Each copy
# is the whole type (every file of riemann_extended_type_files: the planted
# texts and everything the copied operations call) in a namespace of its
# own, with its includes turned to the copy's files. The arguments after the
# name are pairs of a text and its replacement in those files; a text that
# is in none of them stops the configuration.
function(plant_extended_fault target name)
  set(copy planted/${name})
  set(bases "")
  foreach(file IN LISTS riemann_extended_type_files)
    cmake_path(GET file FILENAME base)
    list(APPEND bases ${base})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${file})
    file(READ ${PROJECT_SOURCE_DIR}/${file} text_${base})
  endforeach()
  set(pairs ${ARGN})
  list(LENGTH pairs count)
  math(EXPR last "${count} - 1")
  foreach(at RANGE 0 ${last} 2)
    math(EXPR next "${at} + 1")
    list(GET pairs ${at} search)
    list(GET pairs ${next} replacement)
    set(planted FALSE)
    foreach(base IN LISTS bases)
      string(FIND "${text_${base}}" "${search}" found)
      if(NOT found EQUAL -1)
        string(REPLACE "${search}" "${replacement}" text_${base} "${text_${base}}")
        set(planted TRUE)
      endif()
    endforeach()
    if(NOT planted)
      message(FATAL_ERROR "planted fault ${name}: '${search}' is in none of the extended type's files")
    endif()
  endforeach()
  foreach(base IN LISTS bases)
    set(text "${text_${base}}")
    string(REPLACE "#include \"platform/arithmetic/" "#include \"${copy}/" text "${text}")
    string(FIND "${text}" "#include \"platform/" outside)
    string(FIND "${text}" "namespace rs {" opening)
    if(NOT outside EQUAL -1 OR opening EQUAL -1)
      message(FATAL_ERROR "planted fault ${name}: ${base} includes a file outside the copy, "
                          "or opens no 'namespace rs {' to move into the copy's namespace")
    endif()
    string(REPLACE "namespace rs {" "namespace rs::planted_${name} {" text "${text}")
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${copy}/${base} CONTENT "${text}" @ONLY)
    if(base MATCHES "\\.cpp$")
      target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${copy}/${base})
      # Every copy's headers keep the include guards of the original: two
      # copies in one unit of a unity build would see one set of them.
      set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${copy}/${base} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# A build that compiles the tests only to run them once (the cross builds of
# CI) may compile a test program's files a few at a time as one unit:
# GoogleTest's headers are then read, and its templates compiled, once per
# unit rather than once per file, which is most of the tests' compile time.
# The tests are the same; only the units they are compiled in differ. The
# files whose helpers have the names of another file's stay units of their
# own.
option(RIEMANN_UNITY_TESTS "Compile each test program's files a few at a time as one unit" OFF)
set(RIEMANN_UNITY_TEST_BATCH 8 CACHE STRING "Test files in one unit where RIEMANN_UNITY_TESTS is on")
set(riemann_tests_outside_units
  ${portable_test_directory}/powers_of_ten_test.cpp
  ${portable_test_directory}/linux/run_program_test.cpp)
function(riemann_unity_tests target)
  if(RIEMANN_UNITY_TESTS)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${RIEMANN_UNITY_TEST_BATCH})
    set_source_files_properties(${riemann_tests_outside_units} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()

# Gives a test program the portable tests, with what they need: the shared
# pieces of tests/support/, the source folder (the window descriptions are
# read from it) and, where the x87 unit is there to compare against, the
# planted faults.
function(add_portable_tests target)
  target_sources(${target} PRIVATE ${portable_test_sources})
  # The window programs' shared rules are tested here too: they need no toolkit.
  target_link_libraries(${target} PRIVATE riemann_form)
  target_include_directories(${target} PRIVATE ${portable_test_directory}/support)
  target_compile_definitions(${target} PRIVATE RIEMANN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i.86)$")
    # (No semicolons in these texts: CMake would split them there.)
    plant_extended_fault(${target} ties_away_from_zero
      "remainder > kHalf || (remainder == kHalf && (integer & 1) != 0)" "(void)integer, remainder >= kHalf"
      "rest > 0x400 || (rest == 0x400 && (r & 1) != 0)" "rest >= 0x400")
    plant_extended_fault(${target} dropped_sticky_bit "((significand << (128 - shift)) != 0 ? 1 : 0)" "0")
    plant_extended_fault(${target} dropped_division_sticky_bit "return remainder != 0 ? 1 : 0" "return 0")
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
    target_compile_definitions(${target} PRIVATE RIEMANN_PLANTED_FAULTS=1)
  endif()
endfunction()
