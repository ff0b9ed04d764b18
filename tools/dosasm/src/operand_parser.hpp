// Parses one instruction operand ("AX", "offset @probel", "v[BX]", "byte ptr [DI-1]") into
// its syntactic parts. Names are resolved later, when every name of the file is known.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "lexer.hpp"
#include "registers.hpp"

namespace dosasm {

enum class PtrType { None, Byte, Word, Dword, Near, Far };

// A constant, at most one name and the registers written inside brackets, added up.
struct Expression {
  int64_t constant = 0;
  std::string symbol;          // as written; empty when the operand names nothing
  std::vector<Register> regs;  // base and index registers, only from inside brackets
  bool bracketed = false;      // some part stood in brackets: the operand is memory
};

struct OperandSyntax {
  std::optional<Register> reg;  // the operand is this register alone
  PtrType ptr = PtrType::None;  // "byte ptr" and the like
  bool offsetOf = false;        // "offset NAME"
  bool segmentOf = false;       // "seg NAME"
  bool shortJump = false;       // "short NAME"
  Expression expr;
};

struct OperandParse {
  OperandSyntax operand;
  std::string error;
};

OperandParse parseOperand(std::span<const Token> tokens);

// Evaluates tokens that must form a constant (counts, data values); names and registers are
// errors there.
struct ConstantParse {
  int64_t value = 0;
  std::string error;
};
ConstantParse parseConstant(std::span<const Token> tokens);

// The value of a quoted character constant as an operand: the first character in the high byte.
bool characterConstantValue(const std::string& text, int64_t& value, std::string& error);

}  // namespace dosasm
