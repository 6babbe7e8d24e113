# The control ids of the dialog templates, declared once: a control that code addresses carries NAME=NUMBER on its
# line of a .dlg file ("checkbox USER_BOX=750 6 8 90 10 auto"). suite_add_dialog_ids makes from them one header per
# template layout (the name on the `dialog` line), <build>/generated/dialog_ids/<LAYOUT>.h:
#
#     namespace dialog_ids::dgl_dbs_suchen {
#     inline constexpr int kUserBox = 750;
#     }
#
# A layout of that name in several files gets the names of all of them in one header. A name that stands for two
# numbers, or two names that make one constant, stop the configuration with the file and line. The headers are made
# when CMake configures; a changed .dlg makes the next build configure again, and a header is rewritten only when
# its text changes.

set(_SUITE_DIALOG_KINDS
    "static|picture|frame|edit|button|defbutton|ownerbutton|checkbox|radio|groupbox|listbox|combobox|scrollbar|listview|treeview|tab")

# USER_BOX -> kUserBox.
function(_suite_dialog_id_constant name out)
  string(REPLACE "_" ";" parts "${name}")
  set(constant k)
  foreach(part IN LISTS parts)
    string(SUBSTRING "${part}" 0 1 head)
    string(SUBSTRING "${part}" 1 -1 tail)
    string(TOLOWER "${tail}" tail)
    string(APPEND constant "${head}${tail}")
  endforeach()
  set(${out} ${constant} PARENT_SCOPE)
endfunction()

# DGL_DBS_SUCHEN -> dgl_dbs_suchen; a layout named by a number (150) -> dialog_150.
function(_suite_dialog_namespace layout out)
  string(TOLOWER "${layout}" space)
  if(space MATCHES "^[0-9]")
    set(space "dialog_${space}")
  endif()
  set(${out} ${space} PARENT_SCOPE)
endfunction()

# suite_write_dialog_id_headers(<out_dir> <base_dir> <dlg files>...): the headers of the files' declared ids in
# <out_dir>, the files named relative to <base_dir> in the headers and the errors. Runs in script mode too.
function(suite_write_dialog_id_headers out_dir base_dir)
  file(MAKE_DIRECTORY ${out_dir})
  set(layouts "")
  foreach(dlg IN LISTS ARGN)
    file(RELATIVE_PATH source ${base_dir} ${dlg})
    file(READ ${dlg} text)
    # Only the first words of a line matter; texts may hold the characters that CMake lists treat specially.
    string(REGEX REPLACE "[][;\\\\\r]" " " text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(line_number 0)
    set(layout "")
    set(names_of_file "")
    foreach(line IN LISTS lines)
      math(EXPR line_number "${line_number} + 1")
      if(line MATCHES "^[ \t]*dialog[ \t]+([^ \t]+)")
        set(layout ${CMAKE_MATCH_1})
        continue()
      endif()
      if(line MATCHES "^[ \t]*end[ \t]*$")
        set(layout "")
        continue()
      endif()
      if(layout STREQUAL "" OR NOT line MATCHES "^[ \t]*(${_SUITE_DIALOG_KINDS})[ \t]+([^ \t\"]*)=([^ \t]*)")
        continue()
      endif()
      set(name ${CMAKE_MATCH_2})
      set(number ${CMAKE_MATCH_3})
      set(where "${source}:${line_number}")
      if(NOT name MATCHES "^[A-Z][A-Z0-9]*(_[A-Z0-9]+)*$" OR NOT number MATCHES "^[0-9]+$")
        message(FATAL_ERROR "${where}: NAME=NUMBER expected, the name UPPER_SNAKE, not \"${name}=${number}\"")
      endif()
      string(REGEX REPLACE "^0+([0-9])" "\\1" number "${number}") # 0750 is 750, as the template loader reads it
      # One number per name in a file.
      if(name IN_LIST names_of_file)
        if(NOT _file_${name}_number EQUAL number)
          message(FATAL_ERROR "${where}: ${name}=${number} clashes with ${name}=${_file_${name}_number} of "
                              "${_file_${name}_where}")
        endif()
      else()
        list(APPEND names_of_file ${name})
        set(_file_${name}_number ${number})
        set(_file_${name}_where ${where})
      endif()
      # One number per constant in a layout's header.
      _suite_dialog_id_constant(${name} constant)
      if(NOT layout IN_LIST layouts)
        list(APPEND layouts ${layout})
        set(_layout_${layout}_constants "")
        set(_layout_${layout}_sources "")
      endif()
      if(NOT source IN_LIST _layout_${layout}_sources)
        list(APPEND _layout_${layout}_sources ${source})
      endif()
      set(key _layout_${layout}_${constant})
      if(constant IN_LIST _layout_${layout}_constants)
        if(NOT ${key}_name STREQUAL name OR NOT ${key}_number EQUAL number)
          message(FATAL_ERROR "${where}: ${name}=${number} of the dialog ${layout} clashes with "
                              "${${key}_name}=${${key}_number} of ${${key}_where}")
        endif()
        continue()
      endif()
      list(APPEND _layout_${layout}_constants ${constant})
      set(${key}_name ${name})
      set(${key}_number ${number})
      set(${key}_where ${where})
    endforeach()
    foreach(name IN LISTS names_of_file)
      unset(_file_${name}_number)
      unset(_file_${name}_where)
    endforeach()
  endforeach()

  set(headers "")
  foreach(layout IN LISTS layouts)
    _suite_dialog_namespace(${layout} space)
    list(JOIN _layout_${layout}_sources ", " sources)
    set(content "// Generated by cmake/DialogIds.cmake from ${sources}: the ids of the dialog ${layout}.\n")
    string(APPEND content "#pragma once\n\nnamespace dialog_ids::${space} {\n")
    foreach(constant IN LISTS _layout_${layout}_constants)
      string(APPEND content "inline constexpr int ${constant} = ${_layout_${layout}_${constant}_number};\n")
    endforeach()
    string(APPEND content "} // namespace dialog_ids::${space}\n")
    file(CONFIGURE OUTPUT ${out_dir}/${layout}.h CONTENT "${content}" @ONLY)
    list(APPEND headers ${out_dir}/${layout}.h)
  endforeach()
  # A layout that no longer declares ids leaves no header behind.
  file(GLOB present ${out_dir}/*.h)
  foreach(header IN LISTS present)
    if(NOT header IN_LIST headers)
      file(REMOVE ${header})
    endif()
  endforeach()
endfunction()

# suite_add_dialog_ids(<target> <dlg files>...): the headers of the files' declared ids, made when CMake configures
# and again when a file changes, and the INTERFACE target whose include folder holds "dialog_ids/".
function(suite_add_dialog_ids target)
  set(root ${CMAKE_BINARY_DIR}/generated)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARGN})
  suite_write_dialog_id_headers(${root}/dialog_ids ${PROJECT_SOURCE_DIR} ${ARGN})
  add_library(${target} INTERFACE)
  target_include_directories(${target} INTERFACE ${root})
endfunction()
