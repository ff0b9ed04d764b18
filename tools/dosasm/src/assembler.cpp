/*
 * Turns assembly text into an executable: successive passes share one program and one list of
 * diagnostics, and the executable is built only while that list is empty.
 */
#include "assembler.hpp"

#include "builder.hpp"
#include "layout.hpp"
#include "resolver.hpp"

namespace dosasm {

Assembly assemble(std::string_view text) {
  Assembly result;
  buildProgram(text, result.program, result.diagnostics);
  resolveOperands(result.program, result.diagnostics);
  layOutProgram(result.program, result.diagnostics, result.diagnostics.empty());
  if (result.diagnostics.empty()) buildExecutable(result.program, result.exe, result.diagnostics);
  result.diagnostics.settle();
  return result;
}

}  // namespace dosasm
