// What dosrun adds to code page 866 (codepage/cp866.h) for a person at a
// terminal or a window: the symbols a PC's video font shows for the control
// codes, and the keys a typed character stands for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "codepage/cp866.h"

namespace dosrun {

using cp866::AppendUtf8;
using cp866::LocaleIsUtf8;

// The character a PC shows for `ch` in a text cell: the control codes 01h to
// 1Fh and 7Fh are the symbols of the video font (smiling face, arrows, ...);
// 00h shows as a blank.
char32_t Cp866Glyph(uint8_t ch);

// The CP866 byte of a typed character: printable ASCII or one of the letters
// and signs of 80h to FFh; nothing for any other.
std::optional<uint8_t> Cp866FromUnicode(char32_t code_point);

// Printed program text for a UTF-8 terminal: the bytes 80h to FFh become
// their letters; everything below 80h (line ends, backspace, ...) stays.
std::string Cp866TextToUtf8(const uint8_t* bytes, size_t count);

}  // namespace dosrun
