#include "cp866.hpp"

#include <string_view>

namespace dosrun {
namespace {

// The video font's symbols for the control codes 00h to 1Fh.
constexpr char16_t kControlGlyphs[32] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00h
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 08h
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10h
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 18h
};
constexpr char32_t kHouse = 0x2302;  // 7Fh

}  // namespace

char32_t Cp866Glyph(uint8_t ch) {
  if (ch < 0x20) return kControlGlyphs[ch];
  if (ch == 0x7F) return kHouse;
  return cp866::ToUnicode(ch);
}

std::optional<uint8_t> Cp866FromUnicode(char32_t code_point) {
  if (code_point < 0x20 || code_point == 0x7F) return std::nullopt;
  return cp866::FromUnicode(code_point);
}

std::string Cp866TextToUtf8(const uint8_t* bytes, size_t count) {
  return cp866::ToUtf8(std::string_view(reinterpret_cast<const char*>(bytes), count));
}

}  // namespace dosrun
