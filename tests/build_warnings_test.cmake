# The warning filter of the build logs (scripts/build-warnings.sh) over a small log: every kind of warning line
# the compilers and linkers print is found, and nothing else. Run with -DSCRIPT=<build-warnings.sh> -P this file.
cmake_minimum_required(VERSION 3.25)
set(log "$ENV{TMPDIR}/build_warnings_test.log")
string(ASCII 27 escape)
set(warnings
    "/src/host/model/a.cpp:12:5: warning: unused variable 'x' [-Wunused-variable]"
    "/home/new user/suite/b.h:3: warning: \"X\" redefined"
    "cc1plus: warning: command-line option '-Wno-x' is valid for C but not for C++"
    "lto1: warning: using serial compilation of 2 LTRANS jobs"
    "lto-wrapper: warning: using serial compilation of 4 LTRANS jobs"
    "clang++: warning: argument unused during compilation: '-pthread'"
    "/usr/bin/ld: warning: libfoo.so.1, needed by libbar.so, not found"
    "/usr/bin/ld: libsuite.a(c.o): warning: the use of `tmpnam' is dangerous"
    "<command-line>: warning: \"NDEBUG\" redefined"
    "c.cpp:7:1: warning: coloured")
set(others
    "[12/80] Building CXX object host/model/CMakeFiles/host_model.dir/a.cpp.o"
    "/src/host/model/a.cpp:11:5: note: declared here"
    "In file included from /home/new user/suite/b.h:1:"
    "[ RUN      ] Messages.WarningShown"
    "/src/x_test.cpp:40: Failure"
    "the user was shown: warning: the disk is full")
set(text "")
foreach(line IN LISTS warnings others)
  if(line MATCHES "coloured$")
    set(line "${escape}[01m${escape}[Kc.cpp:7:1:${escape}[m${escape}[K ${escape}[01;35m${escape}[Kwarning: ${escape}[m${escape}[Kcoloured")
  endif()
  string(APPEND text "${line}\n")
endforeach()
file(WRITE ${log} "${text}")

execute_process(COMMAND bash ${SCRIPT} ${log} RESULT_VARIABLE result OUTPUT_VARIABLE found ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the filter failed (${result}): ${errors}")
endif()
string(REPLACE ";" "\n" expected "${warnings}")
if(NOT found STREQUAL "${expected}\n")
  message(FATAL_ERROR "the filter found:\n${found}\ninstead of:\n${expected}\n")
endif()
