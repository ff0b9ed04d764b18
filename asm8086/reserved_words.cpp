/*
 * Tests names against a constant table by binary search, ignoring letter case.
 */
#include "asm8086/reserved_words.h"

#include <algorithm>
#include <iterator>

#include "asm8086/constants.h"

namespace asm8086 {
namespace {

// clang-format off
constexpr std::string_view kReservedWords[] = {
#include "asm8086/reserved_words.inc"
};
// clang-format on

}  // namespace

bool IsReservedWord(std::string_view name) {
  // Entries must be upper case and sorted by character value, or the search can miss them.
  return std::binary_search(std::begin(kReservedWords), std::end(kReservedWords),
                            std::string_view(UpperCase(name)));
}

}  // namespace asm8086
