// Pass 3, as the driver sees it: the assembly program written from the
// token file, the lists of pass 1 and the variable table of pass 2.
#pragma once

#include <cstdint>

#include "codegen/line_marks.h"
#include "declarations/declarations.h"
#include "scanner/scanner.h"
#include "support/files.h"

namespace tc {

// Writes the whole output. Returns the bytes of the code segment as counted
// while it was written; "line_marks", when given, collects where each source
// line's code starts in the output.
std::uint32_t GenerateAssembly(const Lexicon& lexicon, VariableTable& variables, OutputFile& out,
                               InputFile tokens, LineMarks* line_marks = nullptr);

}  // namespace tc
