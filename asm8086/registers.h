// The 8086 registers by name.
#pragma once

#include <cstdint>
#include <string_view>

namespace asm8086 {

enum class RegisterClass : std::uint8_t { kByte, kWord, kSegment };

struct Register {
  RegisterClass cls = RegisterClass::kWord;
  int code = 0;  // the 3-bit register number (2 bits for segment registers)
  bool operator==(const Register&) const = default;
};

// Registers that address memory.
inline constexpr Register kBX{RegisterClass::kWord, 3};
inline constexpr Register kBP{RegisterClass::kWord, 5};
inline constexpr Register kSI{RegisterClass::kWord, 6};
inline constexpr Register kDI{RegisterClass::kWord, 7};

// Looks a name up in any letter case: AX..DI, AL..BH, ES/CS/SS/DS. False when
// the name is no register.
bool FindRegister(std::string_view name, Register& found);

// True for register names of later processors (EAX, FS, ...), which the 8086 does not have.
bool IsLaterProcessorRegister(std::string_view name);

inline int RegisterBytes(const Register& r) { return r.cls == RegisterClass::kByte ? 1 : 2; }

}  // namespace asm8086
