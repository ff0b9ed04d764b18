#include "asm8086/registers.h"

#include <algorithm>
#include <array>

#include "asm8086/constants.h"

namespace asm8086 {
namespace {

struct NamedRegister {
  char first;
  char second;
  Register reg;
};

constexpr std::array<NamedRegister, 20> kRegisters{{
    {'A', 'X', {RegisterClass::kWord, 0}},    {'C', 'X', {RegisterClass::kWord, 1}},
    {'D', 'X', {RegisterClass::kWord, 2}},    {'B', 'X', {RegisterClass::kWord, 3}},
    {'S', 'P', {RegisterClass::kWord, 4}},    {'B', 'P', {RegisterClass::kWord, 5}},
    {'S', 'I', {RegisterClass::kWord, 6}},    {'D', 'I', {RegisterClass::kWord, 7}},
    {'A', 'L', {RegisterClass::kByte, 0}},    {'C', 'L', {RegisterClass::kByte, 1}},
    {'D', 'L', {RegisterClass::kByte, 2}},    {'B', 'L', {RegisterClass::kByte, 3}},
    {'A', 'H', {RegisterClass::kByte, 4}},    {'C', 'H', {RegisterClass::kByte, 5}},
    {'D', 'H', {RegisterClass::kByte, 6}},    {'B', 'H', {RegisterClass::kByte, 7}},
    {'E', 'S', {RegisterClass::kSegment, 0}}, {'C', 'S', {RegisterClass::kSegment, 1}},
    {'S', 'S', {RegisterClass::kSegment, 2}}, {'D', 'S', {RegisterClass::kSegment, 3}},
}};

constexpr std::array<std::string_view, 10> kLaterRegisters{"EAX", "ECX", "EDX", "EBX", "ESP",
                                                           "EBP", "ESI", "EDI", "FS",  "GS"};

}  // namespace

bool FindRegister(std::string_view name, Register& found) {
  if (name.size() != 2) return false;
  const char first = Upper(name[0]);
  const char second = Upper(name[1]);
  for (const NamedRegister& entry : kRegisters) {
    if (entry.first == first && entry.second == second) {
      found = entry.reg;
      return true;
    }
  }
  return false;
}

bool IsLaterProcessorRegister(std::string_view name) {
  const std::string upper = UpperCase(name);
  return std::find(kLaterRegisters.begin(), kLaterRegisters.end(), upper) != kLaterRegisters.end();
}

}  // namespace asm8086
