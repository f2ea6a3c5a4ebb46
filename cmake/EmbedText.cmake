# Writes a text file into a C++ source as one string constant, so a shipped data file can also be
# compiled in as the fallback when the file is missing or broken at run time.
#   cmake -DIN=<text file> -DOUT=<.cpp> -DNAME=<constant, in namespace engine::detail> -P EmbedText.cmake
file(READ "${IN}" text)
string(FIND "${text}" ")embedded\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${IN}: contains )embedded\" and cannot be embedded as a raw string")
endif()
file(WRITE "${OUT}.tmp"
  "// Generated from ${IN} at build time; edit that file instead.\n"
  "namespace engine::detail {\n"
  "extern const char ${NAME}[];\n"
  "const char ${NAME}[] = R\"embedded(${text})embedded\";\n"
  "}  // namespace engine::detail\n")
# Only a real change touches the output, so an unchanged file rebuilds nothing.
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different "${OUT}.tmp" "${OUT}")
file(REMOVE "${OUT}.tmp")
