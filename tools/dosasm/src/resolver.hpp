// Second pass: looks up the names in every instruction's operands, now that the whole file
// has been read, and decides what each operand is: a register, a constant, a memory
// reference (with its size and segment override) or a jump target.
#pragma once

#include "program.hpp"

namespace dosasm {

// Fills Instruction::operands; an instruction with an unusable operand gets a diagnostic and
// keeps no operands (its mnemonic is cleared so that later passes skip it).
void resolveOperands(Program& program, Diagnostics& diagnostics);

}  // namespace dosasm
