# Collects the .cpp files under a folder (re-globbed on every build, so new files need no CMake edit).
# An empty folder yields one empty translation unit, so that a library target always has a source.
function(ringword_sources out dir)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(FILTER found EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${excluded}/")
  endforeach()
  if(NOT found)
    set(found "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
