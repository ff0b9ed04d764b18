/*
 * Finds register names by linear search through two fixed tables, after bringing the name to upper
 * case, so "ax" and "AX" are the same. The first table gives the class and number of an 8086
 * register, the second only tells that a name belongs to later processors.
 */
#include "registers.hpp"

#include <array>
#include <string>

#include "lexer.hpp"

namespace dosasm {
namespace {

struct NamedRegister {
  std::string_view name;
  Register reg;
};

// The number is unique only within its class: SP and AH are both 4. The array size must match the
// list, since missing entries would become empty names that an empty key matches.
constexpr std::array<NamedRegister, 20> kRegisters{{
    {"AX", {RegClass::Word, 0}},    {"CX", {RegClass::Word, 1}},    {"DX", {RegClass::Word, 2}},
    {"BX", {RegClass::Word, 3}},    {"SP", {RegClass::Word, 4}},    {"BP", {RegClass::Word, 5}},
    {"SI", {RegClass::Word, 6}},    {"DI", {RegClass::Word, 7}},    {"AL", {RegClass::Byte, 0}},
    {"CL", {RegClass::Byte, 1}},    {"DL", {RegClass::Byte, 2}},    {"BL", {RegClass::Byte, 3}},
    {"AH", {RegClass::Byte, 4}},    {"CH", {RegClass::Byte, 5}},    {"DH", {RegClass::Byte, 6}},
    {"BH", {RegClass::Byte, 7}},    {"ES", {RegClass::Segment, 0}}, {"CS", {RegClass::Segment, 1}},
    {"SS", {RegClass::Segment, 2}}, {"DS", {RegClass::Segment, 3}},
}};

constexpr std::array<std::string_view, 10> kLaterRegisters{"EAX", "ECX", "EDX", "EBX", "ESP",
                                                           "EBP", "ESI", "EDI", "FS",  "GS"};

}  // namespace

std::optional<Register> findRegister(std::string_view name) {
  const std::string key = upper(name);
  for (const auto& entry : kRegisters) {
    if (entry.name == key) return entry.reg;
  }
  return std::nullopt;
}

bool isLaterProcessorRegister(std::string_view name) {
  const std::string key = upper(name);
  for (auto later : kLaterRegisters) {
    if (later == key) return true;
  }
  return false;
}

}  // namespace dosasm
