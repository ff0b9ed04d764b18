// The words that MASM reserves.
#pragma once

#include <string_view>

namespace dosasm {

// True when the name (any letter case) is a word that MASM reserves.
bool isReservedWord(std::string_view name);

}  // namespace dosasm
