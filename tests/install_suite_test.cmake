# The installation script (scripts/install-suite.sh) over a small built suite made here: programs, libraries and
# dialog templates are replaced by new files, so that a program still running keeps the files it loaded (a link
# made beside each stands for the running program's hold on the old file), and data files the user has stay as they
# are. Run with -DSCRIPT=<install-suite.sh> -P this file (in $TMPDIR, or -DWORK=<an empty folder>).
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED WORK) # the test's own temporary folder
  set(WORK "$ENV{TMPDIR}/install_suite_test")
endif()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/built/FORMULAR ${WORK}/installed/FORMULAR)
foreach(name IN ITEMS ZERVOLAN libvarxch32.so vprofile.dlg FORMULAR/us_keil2.dlp)
  file(WRITE ${WORK}/built/${name} "new ${name}\n")
  file(WRITE ${WORK}/installed/${name} "old ${name}\n")
endforeach()
file(CHMOD ${WORK}/built/ZERVOLAN PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
foreach(name IN ITEMS ZERVOLAN libvarxch32.so vprofile.dlg)
  file(CREATE_LINK ${WORK}/installed/${name} ${WORK}/held-${name})
endforeach()

execute_process(COMMAND bash ${SCRIPT} ${WORK}/built ${WORK}/installed RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installation failed (${result}): ${errors}")
endif()

# Each name's expected content: in the suite directory, and in the file a running program holds.
foreach(check IN ITEMS "installed/ZERVOLAN|new ZERVOLAN" "installed/libvarxch32.so|new libvarxch32.so"
                       "installed/vprofile.dlg|new vprofile.dlg" "installed/FORMULAR/us_keil2.dlp|old FORMULAR/us_keil2.dlp"
                       "held-ZERVOLAN|old ZERVOLAN" "held-libvarxch32.so|old libvarxch32.so"
                       "held-vprofile.dlg|old vprofile.dlg")
  string(REPLACE "|" ";" check "${check}")
  list(GET check 0 name)
  list(GET check 1 expected)
  file(READ ${WORK}/${name} content)
  string(STRIP "${content}" content)
  if(NOT content STREQUAL expected)
    message(FATAL_ERROR "${name} holds \"${content}\", expected \"${expected}\"")
  endif()
endforeach()
file(GLOB leftovers ${WORK}/installed/*.installing)
if(leftovers)
  message(FATAL_ERROR "files left under their temporary names: ${leftovers}")
endif()
execute_process(COMMAND test -x ${WORK}/installed/ZERVOLAN RESULT_VARIABLE notExecutable)
if(NOT notExecutable EQUAL 0)
  message(FATAL_ERROR "the installed program lost its execute permission")
endif()
