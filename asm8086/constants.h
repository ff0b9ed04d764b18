// How names and constants are read: names in any letter case, numbers with
// the radix suffixes H, B/Y, O/Q and D/T, and quoted character constants of
// one or two characters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace asm8086 {

constexpr char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

inline std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = Upper(c);
  return upper;
}

// Reads a number ("12", "0Ch", "4C00h", "1010b"); false when it is malformed
// or above 32 bits.
bool ParseNumber(std::string_view text, std::int64_t& value);

// The value of the characters of a quoted constant (quotes removed, doubled
// quotes already single): the first character in the high byte. False for
// none or more than two characters.
bool CharacterValue(std::string_view characters, std::int64_t& value);

constexpr bool FitsSignedByte(std::int64_t v) { return v >= -128 && v <= 127; }

// A word constant that the sign-extended byte form holds: -128..127, and
// 0FF80h..0FFFFh, which are the words -128..-1.
constexpr bool FitsSignExtendedByte(std::int64_t v) {
  return FitsSignedByte(v) || (v >= 0xFF80 && v <= 0xFFFF);
}

}  // namespace asm8086
