/*
 * Looks register names up by linear search in short constant tables, folding the name to upper
 * case first so that letter case does not matter.
 */
#include "asm8086/registers.h"

#include <algorithm>
#include <array>

#include "asm8086/constants.h"

namespace asm8086 {
namespace {

// The names of each class's registers (by RegisterClass), two letters a
// register, in the order of their numbers.
constexpr std::string_view kNames[] = {"ALCLDLBLAHCHDHBH", "AXCXDXBXSPBPSIDI", "ESCSSSDS"};

constexpr std::array<std::string_view, 10> kLaterRegisters{"EAX", "ECX", "EDX", "EBX", "ESP",
                                                           "EBP", "ESI", "EDI", "FS",  "GS"};

}  // namespace

bool FindRegister(std::string_view name, Register& found) {
  if (name.size() != 2) return false;
  const std::string upper = UpperCase(name);
  // The index is cast to RegisterClass, so kNames must keep that enum's order.
  for (int cls = 0; cls < 3; ++cls) {
    for (std::size_t at = 0; at < kNames[cls].size(); at += 2) {
      if (kNames[cls].substr(at, 2) != upper) continue;
      // Two letters a name make the number half the offset: "bx" matches at 6 in the word names,
      // giving 3, the code of kBX.
      found = {static_cast<RegisterClass>(cls), static_cast<int>(at / 2)};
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
