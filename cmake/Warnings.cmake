# Warnings are errors on the main compiler (g++); the clang builds (sanitizers, fuzzing) keep them as warnings.
function(ringword_apply_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Werror)
    # At -O3 g++ 12's flow analysis reports reads and overlaps inside libstdc++'s own string code that
    # cannot happen (std::string moves and operator+); they stay visible as warnings in Release builds.
    target_compile_options(${target} PRIVATE
      $<$<CONFIG:Release>:-Wno-error=maybe-uninitialized -Wno-error=restrict>)
  endif()
endfunction()

if(RINGWORD_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
  # clang 14 cannot lay out the function sanitizer's prologue for coroutines of inline functions and
  # templates ("Cannot represent a difference across sections"); the rest of UBSan stays on.
  add_compile_options($<$<CXX_COMPILER_ID:Clang>:-fno-sanitize=function>)
endif()

# The fuzz build instruments every library for coverage and the sanitizers, not only the targets' own files:
# without it libFuzzer steers by the target's few lines alone and a fault inside a reader goes unseen. The
# targets add libFuzzer's driver at their link (fuzz/CMakeLists.txt).
if(RINGWORD_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all
    $<$<CXX_COMPILER_ID:Clang>:-fno-sanitize=function>)
  add_link_options(-fsanitize=address,undefined)
endif()
