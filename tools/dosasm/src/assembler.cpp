#include "assembler.hpp"

#include <algorithm>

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
  std::stable_sort(result.diagnostics.begin(), result.diagnostics.end(),
                   [](const Diagnostic& a, const Diagnostic& b) { return a.line < b.line; });
  return result;
}

}  // namespace dosasm
