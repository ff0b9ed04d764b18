// Pass 3, as the driver sees it: the assembly program written from the
// token file, the lists of pass 1 and the variable table of pass 2.
#pragma once

#include <cstdint>

#include "codegen/line_marks.h"
#include "declarations/declarations.h"
#include "scanner/scanner.h"
#include "support/files.h"

namespace tc {

// What pass 3 may be asked for beyond the usual output.
struct Pass3Options {
  // Code that checks every array index against the array's bounds and every
  // divisor against zero, and ends the program with a message when one fails.
  bool checked = false;
  // When given, collects where each source line's code starts in the output.
  LineMarks* line_marks = nullptr;
};

// Writes the whole output. Returns the bytes of the code segment as counted
// while it was written.
std::uint32_t GenerateAssembly(const Lexicon& lexicon, VariableTable& variables, OutputFile& out,
                               InputFile tokens, const Pass3Options& options = {});

}  // namespace tc
