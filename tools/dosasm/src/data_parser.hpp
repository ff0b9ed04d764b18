// Turns the operands of a db or dw line into bytes: numbers, quoted strings, '?', and
// "N dup(...)" nested to any depth.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lexer.hpp"

namespace dosasm {

struct DataParse {
  std::vector<uint8_t> bytes;
  bool initialized = false;  // some operand was not '?'
  std::string error;
};

// unitSize is 1 for db and 2 for dw; limit is the most bytes the line may produce.
DataParse parseDataOperands(const std::vector<std::vector<Token>>& operands, int unitSize,
                            uint64_t limit);

}  // namespace dosasm
