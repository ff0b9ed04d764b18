// The statement table: one row per statement word, with how it compiles,
// whether it needs a program that switches to graphics, the drawing
// routines its code calls and the label families it numbers. The dispatch,
// the check for graphics and the choice of routines a program carries
// follow from it.
#pragma once

#include <cstdint>

#include "statements/statements.h"

namespace tc {

struct StatementRow {
  Keyword word;
  Ending (*compile)(CodeGenerator& g);
  bool needs_graphics;  // without INITGRAPH in the program: diagnostic 33
  // The flag that says the word occurs in the program, for the rows whose
  // routines are written only then; null for the others, whose routines
  // come with INITGRAPH's.
  bool FeatureFlags::*occurs;
  Routines routines;
  LabelFamilies families;
};

extern const StatementRow kStatementTable[16];

// The row of a reserved word's number; null for a word that starts no statement.
const StatementRow* FindStatement(std::int64_t word);

// The routines a program carries: those of the statements whose words occur
// in it, when it switches to graphics (every routine draws through the
// graphics cells); none otherwise.
Routines RoutinesOf(const FeatureFlags& flags);

}  // namespace tc
