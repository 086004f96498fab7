# Full debug information (-g) made the game executable 470 MB and the build tree 14 GB, most of it types and
# variables that only a debugger reads. Line tables (-g1) keep file:line in backtraces and sanitizer reports,
# so the default build type uses them; Debug keeps its full -g for stepping through code in a debugger.
# The flag comes after the build type's own -g on the command line, and the last -g<level> wins in g++ and
# clang alike, so an existing build tree changes on its next configure too.
set(RINGWORD_DEBUG_INFO "" CACHE STRING
  "Debug-information flag for every build type, e.g. -g1 or -g (empty: -g1 on RelWithDebInfo only)")
if(RINGWORD_DEBUG_INFO)
  add_compile_options(${RINGWORD_DEBUG_INFO})
else()
  add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)
endif()
# Even with line tables each test executable that holds the game is about 100 MB, 1.7 GB of the build tree in
# all. zlib-compressed, which gdb, addr2line and llvm-symbolizer read, they take a third, for some 3 s more per
# link. A plain Debug build leaves its full -g as it is: four times as much to compress, on every link.
add_link_options($<$<OR:$<BOOL:${RINGWORD_DEBUG_INFO}>,$<NOT:$<CONFIG:Debug>>>:-Wl,--compress-debug-sections=zlib>)

# ccache, when installed, makes a rebuild after a branch switch or a clean build tree cheap. It works for g++
# and clang alike. -DCMAKE_CXX_COMPILER_LAUNCHER= (empty) turns it off.
if(NOT DEFINED CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(RINGWORD_CCACHE ccache)
  if(RINGWORD_CCACHE)
    # ccache leaves the test suites' precompiled headers, and the units that read them, to the compiler: a
    # header it served from another tree's build was refused by g++ as not matching the unit.
    set(CMAKE_CXX_COMPILER_LAUNCHER "${RINGWORD_CCACHE}")
  endif()
endif()

# The static libraries only ever feed the links of this build tree, so they list their objects instead of
# holding copies: the game's archive alone would double its hundreds of MB of objects. GNU ar and llvm-ar
# (the clang builds') both make thin archives.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qc --thin <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> q --thin <TARGET> <LINK_FLAGS> <OBJECTS>")
