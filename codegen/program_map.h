// The map of a compiled program (ExitAsm.map, written when asked for), for
// the tools that follow a run line by line. One record a line:
//   line N OFFSET         the code of source line N starts at OFFSET and runs
//                         to the next record's offset (a line that holds a
//                         nested statement has several records)
//   end OFFSET            the end of the code segment's code
//   var NAME TYPE OFFSET SIZE
//                         a variable, its type as the compiler names it
//                         ("INTEGER", "ARRAY[1..10]BYTE"), its offset in the
//                         data segment and its bytes there
// Offsets are four hexadecimal digits, from the start of CodeSg or DataSg;
// lines that start with ";" are comments.
#pragma once

#include <cstdint>
#include <string>

#include "codegen/line_marks.h"
#include "declarations/declarations.h"

namespace tc {

std::string ProgramMap(const LineMarks& marks, const VariableTable& variables,
                       std::uint32_t code_bytes);

}  // namespace tc
