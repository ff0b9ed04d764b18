// The 8086 registers by name, from the shared instruction table's library.
#pragma once

#include <optional>
#include <string_view>

#include "asm8086/registers.h"

namespace dosasm {

using asm8086::Register;
using RegClass = asm8086::RegisterClass;
using asm8086::kBP;
using asm8086::kBX;
using asm8086::kDI;
using asm8086::kSI;

// Looks a name up without regard to letter case; AX..DI, AL..BH, ES/CS/SS/DS.
inline std::optional<Register> findRegister(std::string_view name) {
  Register reg;
  if (!asm8086::FindRegister(name, reg)) return std::nullopt;
  return reg;
}

// True for register names of later processors (EAX, FS, ...), which the 8086 does not have.
inline bool isLaterProcessorRegister(std::string_view name) {
  return asm8086::IsLaterProcessorRegister(name);
}

inline int registerBytes(const Register& r) { return asm8086::RegisterBytes(r); }

}  // namespace dosasm
