// Recognises what one line of the assembly text is: a directive, a data declaration, an
// instruction, a label, or nothing.
#pragma once

#include <string>
#include <vector>

#include "lexer.hpp"

namespace dosasm {

enum class StatementKind {
  Empty,
  Title,
  Processor,
  Segment,
  Ends,
  Assume,
  Proc,
  Endp,
  Data,
  Instruction,
  End,
};

struct Statement {
  StatementKind kind = StatementKind::Empty;
  std::string label;                         // "Name:" in front of the rest, as written
  std::string name;                          // the name before segment, ends, proc, endp, db, dw
  std::string keyword;                       // upper case: the directive or the mnemonic
  std::vector<std::vector<Token>> operands;  // split at the commas outside brackets
};

struct StatementParse {
  Statement statement;
  std::string error;
};

StatementParse parseStatement(const std::vector<Token>& tokens);

}  // namespace dosasm
