// The instruction table: turns one instruction with resolved operands into 8086 machine code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "program.hpp"

namespace dosasm {

struct Encoded {
  std::vector<uint8_t> bytes;
  std::vector<SegmentFixup> fixups;  // offsets relative to the instruction's first byte
  std::string error;
  bool outOfReach = false;  // the error is a jump distance, which depends on all other lines
};

bool isKnownMnemonic(const std::string& mnemonic);

// A jmp whose size the layout chooses (Instruction::nearJump): 2 bytes or 3.
bool isSizedJump(const Instruction& in);

// Encodes the instruction as if it started at offset `here` of segment `segment`, with the
// offsets and segment starts that the program holds at the moment. With `sizing` set only
// the length matters: jump distances are not checked.
Encoded encodeInstruction(const Instruction& in, const Program& program, int segment, uint32_t here,
                          bool sizing);

}  // namespace dosasm
