# What of data/ the suite directory receives as it stands: every entry but the build's own files and the sources
# that the build turns into other files, and at any depth no placeholder or CMake file. Used by the copy at build
# time and by the list of installed files.
set(SUITE_DATA_SOURCE_ENTRIES CMakeLists.txt generators catalogue addressbook forms)
set(SUITE_DATA_LEFT_OUT_FILES .keep CMakeLists.txt)

# Sets `out` to TRUE when the top-level entry `name` of data/ goes into the suite directory, else to FALSE.
function(suite_data_entry_installed name out)
  list(FIND SUITE_DATA_SOURCE_ENTRIES "${name}" found)
  if(found GREATER -1 OR name MATCHES "\\.cmake$")
    set(${out} FALSE PARENT_SCOPE)
  else()
    set(${out} TRUE PARENT_SCOPE)
  endif()
endfunction()
