# Helpers that every library, program and test of the suite uses.

# The suite directory: every executable and shared library side by side with the data tree.
set(SUITE_DIR ${CMAKE_BINARY_DIR}/suite)
set(SUITE_TEST_BIN_DIR ${CMAKE_BINARY_DIR}/tests)
# Sources and lists the configuration writes for the code.
set(SUITE_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${SUITE_DIR})

# g++ 12 reports members left out of a designated initializer ({.x = 1}) as missing; they take their
# default member initializers, which is what option structs rely on.
set(SUITE_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND SUITE_WARNINGS -Wshadow=local)
endif()
# g++ 12 takes the insert that libstdc++ inlines at the front of a string ("a" + s, s + std::move(t), even
# s = " ") for a copy onto itself that overlaps, and warns of it (-Wrestrict) in code that cannot have that
# fault. The warning is off for g++ 12 alone: its real cases, overlapping arguments of memcpy and its kin, are
# still reported by the sanitized build at run time, and by every other g++ at compile time.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND SUITE_WARNINGS -Wno-restrict)
endif()

# Adds every immediate subfolder of the current folder that has a CMakeLists.txt.
function(suite_add_present_subdirs)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child}
       AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt
       AND NOT child STREQUAL "tests")
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

function(_suite_common_target target)
  target_compile_options(${target} PRIVATE ${SUITE_WARNINGS})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# suite_add_library(<target> [SHARED] [OUTPUT_NAME name] SOURCES ... [LIBS ...] [PRIVATE_LIBS ...])
# A static library by default; a SHARED one lands in the suite directory.
function(suite_add_library target)
  cmake_parse_arguments(ARG "SHARED" "OUTPUT_NAME" "SOURCES;LIBS;PRIVATE_LIBS" ${ARGN})
  if(ARG_SHARED)
    add_library(${target} SHARED ${ARG_SOURCES})
    set_target_properties(${target} PROPERTIES
      LIBRARY_OUTPUT_DIRECTORY ${SUITE_DIR}
      CXX_VISIBILITY_PRESET hidden
      VISIBILITY_INLINES_HIDDEN ON)
  else()
    add_library(${target} STATIC ${ARG_SOURCES})
  endif()
  if(ARG_OUTPUT_NAME)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${ARG_OUTPUT_NAME})
  endif()
  _suite_common_target(${target})
  target_link_libraries(${target} PUBLIC ${ARG_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  set_property(GLOBAL APPEND PROPERTY SUITE_LIBRARIES ${target})
endfunction()

# suite_add_program(<name> SOURCES ... [LIBS ...]): an executable of the suite, placed in the suite directory.
function(suite_add_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  _suite_common_target(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${SUITE_DIR}
    # Only the program's own folder: an installed copy must never look up (or load) the build tree's libraries.
    BUILD_WITH_INSTALL_RPATH ON
    INSTALL_RPATH "\$ORIGIN")
  set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAMS ${name})
  if(TARGET suite_data)
    add_dependencies(${name} suite_data)
  endif()
endfunction()

# Every test program runs through this script: HOME, the XDG directories, ODBCINI and ODBCSYSINI point at
# a temporary directory of its own (a plain `ctest` is hermetic too).
set(SUITE_TEST_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/hermetic_test.sh)

# suite_add_test(<name> SOURCES ... [LIBS ...] [LABEL label] [DEPENDS targets...])
# One GoogleTest executable; each test case becomes a CTest test. Tests run offscreen, hermetic (above),
# and know the suite directory of the build through SUITE_BUILD_DIR; a failure logged during a test fails it
# (platform/testing/test_main.cpp).
function(suite_add_test name)
  if(NOT SUITE_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBS;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  _suite_common_target(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} platform_test_main GTest::gtest GTest::gmock)
  set_property(GLOBAL APPEND PROPERTY SUITE_TEST_PROGRAMS ${name})
  target_compile_definitions(${name} PRIVATE
    SUITE_BUILD_DIR="${SUITE_DIR}"
    SUITE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    SUITE_TEST_BIN_DIR="${SUITE_TEST_BIN_DIR}")
  # The launcher is what GoogleTest's discovery and CTest put before the program.
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${SUITE_TEST_BIN_DIR}
    BUILD_RPATH "${SUITE_DIR}"
    CROSSCOMPILING_EMULATOR ${SUITE_TEST_LAUNCHER})
  if(ARG_DEPENDS)
    add_dependencies(${name} ${ARG_DEPENDS})
  endif()
  if(TARGET suite_data)
    add_dependencies(${name} suite_data)
  endif()
  set(label ${ARG_LABEL})
  if(NOT label)
    set(label misc)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS ${label} ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# Writes the names of the test programs, one a line, to tests/test_programs.txt of the build (for
# scripts/whole-test-programs.sh). Called once, after every suite_add_test.
function(suite_write_test_program_list)
  if(NOT SUITE_BUILD_TESTS)
    return()
  endif()
  get_property(programs GLOBAL PROPERTY SUITE_TEST_PROGRAMS)
  list(SORT programs)
  list(JOIN programs "\n" lines)
  file(GENERATE OUTPUT ${SUITE_TEST_BIN_DIR}/test_programs.txt CONTENT "${lines}\n")
endfunction()

# suite_add_bench(SOURCES ... [LIBS ...]): adds benchmark sources to the one `bench` executable.
function(suite_add_bench)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  foreach(src IN LISTS ARG_SOURCES)
    get_filename_component(abs ${src} ABSOLUTE)
    set_property(GLOBAL APPEND PROPERTY SUITE_BENCH_SOURCES ${abs})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY SUITE_BENCH_LIBS ${ARG_LIBS})
endfunction()

# The .cpp files of a folder (not its subfolders), without main.cpp.
function(suite_folder_sources out dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  list(SORT sources)
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# suite_add_folder_library(<target> [SHARED] [OUTPUT_NAME n] [LIBS ...] [PRIVATE_LIBS ...])
# A library of every .cpp in the current folder but main.cpp.
function(suite_add_folder_library target)
  suite_folder_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  suite_add_library(${target} SOURCES ${sources} ${ARGN})
endfunction()

# suite_add_folder_tests(<target> [LIBS ...] [LABEL l] [DEPENDS ...]): one test executable of every
# .cpp in the current folder's tests/ subfolder.
function(suite_add_folder_tests target)
  suite_folder_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  if(sources)
    suite_add_test(${target} SOURCES ${sources} ${ARGN})
  endif()
endfunction()

# suite_add_program_module(<program> [NAMES exe...] [LIBRARY target] [LIBS ...] [PROGRAM_LIBS ...]
#                          [TEST_LIBS ...] [LABEL l] [TEST_DEPENDS ...])
# One program of the suite in one call: its logic as a library of every .cpp of the current folder but main.cpp
# (LIBRARY, by default <program>_main, linking LIBS), its executable from main.cpp under each of NAMES (by default
# <program>) linking the library, the suite's launcher and PROGRAM_LIBS, and one test executable
# <library>_tests of tests/*.cpp linking the library and TEST_LIBS (label LABEL, by default the program's name).
function(suite_add_program_module program)
  cmake_parse_arguments(ARG "" "LIBRARY;LABEL" "NAMES;LIBS;PROGRAM_LIBS;TEST_LIBS;TEST_DEPENDS" ${ARGN})
  set(library ${ARG_LIBRARY})
  if(NOT library)
    set(library ${program}_main)
  endif()
  set(names ${ARG_NAMES})
  if(NOT names)
    set(names ${program})
  endif()
  set(label ${ARG_LABEL})
  if(NOT label)
    set(label ${program})
  endif()
  suite_add_folder_library(${library} LIBS ${ARG_LIBS})
  foreach(name IN LISTS names)
    suite_add_program(${name} SOURCES main.cpp LIBS ${library} suite_common_window ${ARG_PROGRAM_LIBS})
  endforeach()
  set(depends "")
  if(ARG_TEST_DEPENDS)
    set(depends DEPENDS ${ARG_TEST_DEPENDS})
  endif()
  suite_add_folder_tests(${library}_tests LIBS ${library} ${ARG_TEST_LIBS} LABEL ${label} ${depends})
endfunction()

# Every library that `target` links, directly or through others.
function(_suite_link_closure target out)
  set(seen ${${out}})
  get_target_property(direct ${target} LINK_LIBRARIES)
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  foreach(lib IN LISTS direct interface)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
    if(NOT lib OR lib MATCHES "-NOTFOUND$" OR lib IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${lib})
    if(TARGET ${lib})
      _suite_link_closure(${lib} seen)
    endif()
  endforeach()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# suite_require_no_widgets(<target>...): stops the configuration when a library that must run without windows
# (design and model code) links Qt Widgets, however indirectly.
function(suite_require_no_widgets)
  foreach(target IN LISTS ARGN)
    set(closure "")
    _suite_link_closure(${target} closure)
    foreach(forbidden Qt6::Widgets Qt::Widgets Qt6::PrintSupport platform_ui)
      if(forbidden IN_LIST closure)
        message(FATAL_ERROR "${target} must not link ${forbidden}: it is design or model code without windows")
      endif()
    endforeach()
  endforeach()
endfunction()
