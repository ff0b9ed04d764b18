// Which output each source statement produced, for a caller that shows the
// assembly beside the source. Collected only when asked for; the files'
// bytes are the same either way.
#pragma once

#include <cstdint>
#include <vector>

#include "support/widths.h"

namespace tc {

// The output from "position" (a byte offset in ExitAsm.asm) up to the next
// mark's position is the code of source line "line". A mark is set where a
// statement's code starts, where its code goes on after a nested statement,
// and for the END line before the exit instructions.
// "code_offset" is where that code starts in the code segment.
struct LineMark {
  LineNumber line;
  std::uint64_t position;
  std::uint32_t code_offset = 0;
};

using LineMarks = std::vector<LineMark>;

}  // namespace tc
