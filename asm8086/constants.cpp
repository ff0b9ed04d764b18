/*
 * Turns the text of a number or of a quoted constant into a value, and tells through the return
 * value whether the text was well formed.
 */
#include "asm8086/constants.h"

namespace asm8086 {
namespace {

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

}  // namespace

bool ParseNumber(std::string_view digits, std::int64_t& value) {
  int radix = 10;
  if (digits.size() > 1) {
    const char suffix = Upper(digits.back());
    if (suffix == 'H') radix = 16;
    if (suffix == 'B' || suffix == 'Y') radix = 2;
    if (suffix == 'O' || suffix == 'Q') radix = 8;
    // The suffix goes before the digits are read: "1Bh" is 27, but "1B" is binary 1.
    if (radix != 10 || suffix == 'D' || suffix == 'T') digits.remove_suffix(1);
  }
  if (digits.empty()) return false;
  value = 0;
  for (char c : digits) {
    const int digit = DigitValue(Upper(c));
    if (digit >= radix) return false;
    value = value * radix + digit;
    // Testing after each digit keeps the next multiplication far inside 64 bits.
    if (value > 0xFFFFFFFFLL) return false;
  }
  return true;
}

bool CharacterValue(std::string_view characters, std::int64_t& value) {
  if (characters.empty() || characters.size() > 2) return false;
  value = 0;
  for (char c : characters) value = value * 256 + static_cast<unsigned char>(c);
  return true;
}

}  // namespace asm8086
