// Code page 866, the Russian DOS code page of the compiler's messages and of
// the programs it compiles, and its Unicode form, for what a person sees on a
// UTF-8 terminal. Shared by the compiler's console and by dosrun.
#pragma once

#include <langinfo.h>
#include <strings.h>

#include <clocale>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cp866 {

// The characters of the bytes 80h to FFh: Russian letters, box drawing, and
// the last row's Ukrainian and Belarusian letters and signs.
inline constexpr char16_t kUpperHalf[128] = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 80h
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // 88h
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // 90h
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // 98h
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // A0h
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // A8h
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0h
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8h
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0h
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8h
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0h
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8h
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // E0h
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // E8h
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,  // F0h
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,  // F8h
};

// The character of a byte; 00h to 7Fh are ASCII.
constexpr char32_t ToUnicode(std::uint8_t byte) {
  return byte < 0x80 ? char32_t{byte} : char32_t{kUpperHalf[byte - 0x80]};
}

// The byte of a character: ASCII as it is, or one of 80h to FFh; nothing for
// a character the code page lacks.
inline std::optional<std::uint8_t> FromUnicode(char32_t c) {
  if (c < 0x80) return static_cast<std::uint8_t>(c);
  for (int i = 0; i < 128; ++i) {
    if (kUpperHalf[i] == c) return static_cast<std::uint8_t>(0x80 + i);
  }
  return std::nullopt;
}

// Appends `c` encoded as UTF-8: a lead byte, then "tail" bytes of six bits each.
inline void AppendUtf8(std::string& text, char32_t c) {
  constexpr std::uint8_t kLead[] = {0x00, 0xC0, 0xE0, 0xF0};
  const auto u = static_cast<std::uint32_t>(c);
  const int tail = u < 0x80 ? 0 : u < 0x800 ? 1 : u < 0x10000 ? 2 : 3;
  text += static_cast<char>(kLead[tail] | (u >> (6 * tail)));
  for (int i = tail - 1; i >= 0; --i) text += static_cast<char>(0x80 | ((u >> (6 * i)) & 0x3F));
}

// CP866 text as UTF-8; control characters (CR, LF, TAB, ...) stay as they are.
inline std::string ToUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() * 2);
  for (char byte : bytes) AppendUtf8(text, ToUnicode(static_cast<std::uint8_t>(byte)));
  return text;
}

// Whether the locale the environment names (LC_ALL, LC_CTYPE, LANG) uses
// UTF-8. The process's own locale is left as it was.
inline bool LocaleIsUtf8() {
  const std::string saved = std::setlocale(LC_CTYPE, nullptr);
  bool utf8 = false;
  if (std::setlocale(LC_CTYPE, "") != nullptr) {
    const char* codeset = nl_langinfo(CODESET);
    utf8 = codeset != nullptr &&
           (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "UTF8") == 0);
  }
  std::setlocale(LC_CTYPE, saved.c_str());
  return utf8;
}

}  // namespace cp866
