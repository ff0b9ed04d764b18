// The names an assembler keeps for itself: none of them may name a variable,
// a label, a procedure or a segment.
#pragma once

#include <string_view>

namespace asm8086 {

// True when the name (any letter case) is a reserved word.
bool IsReservedWord(std::string_view name);

}  // namespace asm8086
