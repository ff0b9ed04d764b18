#include "asm8086/reserved_words.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace asm8086 {
namespace {

// clang-format off
constexpr std::string_view kReservedWords[] = {
#include "asm8086/reserved_words.inc"
};
// clang-format on

}  // namespace

bool IsReservedWord(std::string_view name) {
  std::string key(name);
  for (char& c : key) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return std::binary_search(std::begin(kReservedWords), std::end(kReservedWords),
                            std::string_view(key));
}

}  // namespace asm8086
