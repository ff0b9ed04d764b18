// Just enough of the x86 instruction encoding, as the emulated CPU runs it in
// real mode, to find where each instruction ends: the runner looks at the
// code the CPU emulator is about to translate, and finds the instruction a
// port hook was called for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace dosrun {

struct Decoded {
  int length = 0;           // 0: an encoding this decoder does not size
  bool ends_block = false;  // a jump, call, return, interrupt or HLT
  bool port_io = false;     // IN or OUT
};

// Decodes the instruction at `code` (`available` bytes there).
Decoded DecodeInstruction(const uint8_t* code, size_t available);

// What the instruction at `code` is when it is one the CPU emulator cannot
// translate and aborts the process on (a far call or jump through a
// register, LOCK before an instruction that writes no memory, ...); empty
// for any other.
std::string EmulatorAbortsOn(const uint8_t* code, size_t available);

}  // namespace dosrun
