// The statement table: one row per statement word of the table of reserved
// words (scanner/reserved_words.inc), with how it compiles, whether it needs
// a program that switches to graphics, the drawing routines its code calls
// and the label families it numbers. The dispatch, the check for graphics
// and the choice of routines a program carries follow from it.
#pragma once

#include <cstdint>

#include "statements/statements.h"

namespace tc {

struct StatementRow {
  Keyword word;
  Ending (*compile)(CodeGenerator& g);
  bool needs_graphics;  // without INITGRAPH in the program: diagnostic 33
  Routines routines;
  LabelFamilies families;
};

#define RESERVED_WORD(...)
#define STATEMENT_WORD(...) +1
inline constexpr int kStatementCount = 0
#include "scanner/reserved_words.inc"
    ;
#undef RESERVED_WORD
#undef STATEMENT_WORD

extern const StatementRow kStatementTable[kStatementCount];

// The row of a reserved word's number; null for a word that starts no statement.
const StatementRow* FindStatement(std::int64_t word);

// The routines a program carries: those of the statements whose words occur
// in it, when it switches to graphics (every routine draws through the
// graphics cells); none otherwise.
Routines RoutinesOf(KeywordSet words_used);

}  // namespace tc
