// The statement table: one row per statement word, with how it compiles
// and whether it needs a program that switches to graphics.
#pragma once

#include <cstdint>

#include "statements/statements.h"

namespace tc {

struct StatementRow {
  Keyword word;
  Ending (*compile)(CodeGenerator& g);
  bool needs_graphics;  // without INITGRAPH in the program: diagnostic 33
};

extern const StatementRow kStatementTable[16];

// The row of a reserved word's number; null for a word that starts no statement.
const StatementRow* FindStatement(std::int64_t word);

}  // namespace tc
