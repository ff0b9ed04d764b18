// Third pass: gives every item its offset, chooses the size of each jmp the way MASM 6 does
// (backward and within reach: 2 bytes; forward: 3 bytes unless "short" is written), places
// the segments in the load image and encodes every instruction with the final addresses.
#pragma once

#include "program.hpp"

namespace dosasm {

// After errors in earlier lines the offsets are not trustworthy: `checkReach` false leaves
// jump distances unreported then.
void layOutProgram(Program& program, Diagnostics& diagnostics, bool checkReach);

}  // namespace dosasm
