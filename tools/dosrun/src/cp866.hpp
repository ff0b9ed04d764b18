// Code page 866, the Russian DOS code page the compiled programs print in,
// and its Unicode form, for what a person sees on a terminal or types there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace dosrun {

// The character a PC shows for `ch` in a text cell: the control codes 01h to
// 1Fh and 7Fh are the symbols of the video font (smiling face, arrows, ...);
// 00h shows as a blank.
char32_t Cp866Glyph(uint8_t ch);

// The CP866 byte of a typed character: printable ASCII or one of the letters
// and signs of 80h to FFh; nothing for any other.
std::optional<uint8_t> Cp866FromUnicode(char32_t code_point);

// Appends `code_point` encoded as UTF-8.
void AppendUtf8(std::string& text, char32_t code_point);

// Printed program text for a UTF-8 terminal: the bytes 80h to FFh become
// their letters; everything below 80h (line ends, backspace, ...) stays.
std::string Cp866TextToUtf8(const uint8_t* bytes, size_t count);

// Whether the C library's locale of the environment (LC_ALL, LC_CTYPE,
// LANG) uses UTF-8.
bool LocaleIsUtf8();

}  // namespace dosrun
