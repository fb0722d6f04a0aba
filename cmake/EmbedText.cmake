# cmake -DINPUT=file -DOUTPUT=file.cpp -DNAMESPACE=ns -DFUNCTION=Name -P EmbedText.cmake
# Writes a source file whose function returns the text of INPUT, so that a
# program carries a data file of the source tree in its binary.
file(READ "${INPUT}" Text)
set(Delimiter "zelmar_embedded")
string(FIND "${Text}" ")${Delimiter}\"" Clash)
if(NOT Clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} holds the raw-string delimiter ${Delimiter}")
endif()
set(Source "// Made by cmake/EmbedText.cmake from ${INPUT}; do not edit.\n#include <string_view>\n\nnamespace ${NAMESPACE} {\n\nstd::string_view ${FUNCTION}() {\n  static constexpr std::string_view Text = R\"${Delimiter}(${Text})${Delimiter}\";\n  return Text;\n}\n\n} // namespace ${NAMESPACE}\n")
# Rewritten only when it changes, so an unchanged text compiles nothing.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" Old)
  if(Old STREQUAL Source)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${Source}")
