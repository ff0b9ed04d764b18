// A MASM-style listing of an assembled program: each source line with the
// offset in its segment and the bytes it assembled to.
#pragma once

#include <string>
#include <string_view>

#include "program.hpp"

namespace dosasm {

// Lines "OFFSET  BYTES  SOURCE": the offset as four hexadecimal digits
// within the segment the line stands in (blank outside segments), the bytes
// as hexadecimal pairs (the first eight and "+N" for the rest; "??" for
// bytes left uninitialized), then the source line as written. The segments
// and their sizes follow.
std::string listing(std::string_view text, const Program& program);

}  // namespace dosasm
