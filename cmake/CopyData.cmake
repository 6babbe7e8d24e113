# Copies the data tree SRC into the suite directory DST, leaving out build files and placeholders.
file(GLOB entries LIST_DIRECTORIES true "${SRC}/*")
foreach(entry IN LISTS entries)
  get_filename_component(name ${entry} NAME)
  if(name STREQUAL "CMakeLists.txt" OR name MATCHES "\\.cmake$" OR name STREQUAL "generators" OR name STREQUAL "catalogue"
     OR name STREQUAL "addressbook" OR name STREQUAL "forms")
    continue()
  endif()
  file(COPY ${entry} DESTINATION ${DST}
       PATTERN ".keep" EXCLUDE
       PATTERN "CMakeLists.txt" EXCLUDE)
endforeach()
