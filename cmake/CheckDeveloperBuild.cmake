# Configures the project twice in scratch folders: a Release build leaves the developer preferences off by
# default, and refuses to honour them when asked to. Run by ctest with -DSOURCE=<tree>
# -DSCRATCH=<folder> -DCOMPILER=<c++ compiler>.
foreach(required SOURCE SCRATCH COMPILER)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "CheckDeveloperBuild needs -D${required}=...")
  endif()
endforeach()

function(configure folder result)
  file(REMOVE_RECURSE "${folder}")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${SOURCE}" -B "${folder}" -G Ninja -DCMAKE_CXX_COMPILER=${COMPILER}
            -DCMAKE_BUILD_TYPE=Release -DRINGWORD_BENCH=OFF ${ARGN}
    RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET)
  set(${result} ${code} PARENT_SCOPE)
endfunction()

configure("${SCRATCH}/release" code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "a plain Release configuration failed")
endif()
file(STRINGS "${SCRATCH}/release/CMakeCache.txt" developer REGEX "^RINGWORD_DEVELOPER_BUILD:BOOL=")
if(NOT developer STREQUAL "RINGWORD_DEVELOPER_BUILD:BOOL=OFF")
  message(FATAL_ERROR "a Release configuration honours the developer preferences: ${developer}")
endif()

configure("${SCRATCH}/release-developer" code -DRINGWORD_DEVELOPER_BUILD=ON)
if(code EQUAL 0)
  message(FATAL_ERROR "a Release configuration took RINGWORD_DEVELOPER_BUILD=ON")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
