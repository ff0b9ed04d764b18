// Code page 866, the character set of the DOS programs, and UTF-8, the
// character set of a host terminal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace dosrun {

// The Unicode character of a CP866 code; 00h-7Fh are ASCII.
char32_t Cp866ToUnicode(uint8_t code);

// CP866 text as UTF-8; control characters (CR, LF, TAB, ...) stay as they are.
std::string Cp866ToUtf8(const uint8_t* bytes, size_t count);

// Whether the C library's locale of the environment (LC_ALL, LC_CTYPE,
// LANG) uses UTF-8.
bool LocaleIsUtf8();

}  // namespace dosrun
