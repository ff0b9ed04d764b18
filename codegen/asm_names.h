// How a variable's name is spelled in the output. A name that the assembler
// reserves, or that equals (in any letter case) a name or label the compiler
// writes itself, gets an underscore in front: no identifier of the language
// can start with one. Every other name is written as declared.
#pragma once

#include <string>
#include <string_view>

namespace tc {

std::string AssemblerName(std::string_view name);

// Negative, zero or positive as "a" comes before, equals or follows "b" with
// both in upper case.
constexpr int CompareIgnoringCase(std::string_view a, std::string_view b) {
  const std::size_t common = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < common; ++i) {
    const char x = a[i] >= 'a' && a[i] <= 'z' ? static_cast<char>(a[i] - 32) : a[i];
    const char y = b[i] >= 'a' && b[i] <= 'z' ? static_cast<char>(b[i] - 32) : b[i];
    if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace tc
