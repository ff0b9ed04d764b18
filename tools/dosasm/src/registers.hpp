// The 8086 registers by name.
#pragma once

#include <optional>
#include <string_view>

namespace dosasm {

enum class RegClass { Byte, Word, Segment };

struct Register {
  RegClass cls = RegClass::Word;
  int code = 0;  // the 3-bit register number (2 bits for segment registers)
  bool operator==(const Register&) const = default;
};

// Registers used in addresses.
inline constexpr Register kBX{RegClass::Word, 3};
inline constexpr Register kBP{RegClass::Word, 5};
inline constexpr Register kSI{RegClass::Word, 6};
inline constexpr Register kDI{RegClass::Word, 7};

// Looks a name up without regard to letter case; AX..DI, AL..BH, ES/CS/SS/DS.
std::optional<Register> findRegister(std::string_view name);

// True for register names of later processors (EAX, FS, ...), which the 8086 does not have.
bool isLaterProcessorRegister(std::string_view name);

inline int registerBytes(const Register& r) { return r.cls == RegClass::Byte ? 1 : 2; }

}  // namespace dosasm
