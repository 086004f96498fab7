# Writes the linker's dynamic list of the game executable: every symbol of the drawing module's. The
# executable exports those it defines too, and no others (exporting all of them costs every start of the game a
# few milliseconds): so the module finds the game it draws in (its undefined symbols), and the module's own
# copies of inline and template code that holds state (a function's static, a registry, a type's identity) bind
# to the executable's, so that both see one game. Names the executable does not define are ignored.
# Run as: cmake -DNM=nm -DMODULE=ringword-drawing.so -DOUT=list -P DynamicList.cmake
execute_process(COMMAND "${NM}" -D --format=posix "${MODULE}"
  OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${NM} cannot read ${MODULE}")
endif()
string(REGEX REPLACE " [^\n]*" "" symbols "${symbols}")
string(REGEX REPLACE "@[^\n]*" "" symbols "${symbols}")
string(REPLACE "\n" ";\n  " symbols "${symbols}")
set(text "{\n  ${symbols}\n};\n")
string(REPLACE "  \n" "" text "${text}")
if(EXISTS "${OUT}")
  file(READ "${OUT}" before)
endif()
if(NOT before STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()
