/*
 * Expands the reserved-word list twice, into the rows and into an index from word number to row,
 * so dispatch finds a row without searching. Both expansions must meet the words in the same
 * order.
 */
#include "statements/statement_table.h"

#include <array>

namespace tc {
namespace {

using F = LabelFamily;
using R = Routine;

}  // namespace

// The list passes routines and families in parentheses, so ROW_SET before "(a, b)" becomes a macro
// call giving "{ a, b }".
#define ROW_SET(...) \
  { __VA_ARGS__ }
#define RESERVED_WORD(...)
#define STATEMENT_WORD(name, text, group, compile, needs_graphics, routines, families) \
  {k##name, compile, needs_graphics, Routines ROW_SET routines, LabelFamilies ROW_SET families},
const StatementRow kStatementTable[kStatementCount] = {
#include "scanner/reserved_words.inc"
};
#undef RESERVED_WORD
#undef STATEMENT_WORD
#undef ROW_SET

namespace {

// The place in the table of each reserved word's row, plus one; 0 for a word
// that starts no statement.
constexpr std::array<unsigned char, kKeywordCount + 1> kRowOfWord = [] {
  std::array<unsigned char, kKeywordCount + 1> rows{};
  unsigned char place = 0;
#define RESERVED_WORD(...)
// The first statement word gets 1, keeping 0 free; past 255 rows this byte would wrap.
#define STATEMENT_WORD(name, ...) rows[k##name] = ++place;
#include "scanner/reserved_words.inc"
#undef RESERVED_WORD
#undef STATEMENT_WORD
  return rows;
}();

}  // namespace

const StatementRow* FindStatement(std::int64_t word) {
  // Tested before the cast, since a negative number would become a huge index.
  if (word < 1 || word > kKeywordCount) return nullptr;
  const unsigned char place = kRowOfWord[static_cast<std::size_t>(word)];
  return place == 0 ? nullptr : &kStatementTable[place - 1];
}

Routines RoutinesOf(KeywordSet words_used) {
  Routines routines;
  // Drawing words alone add nothing here; dispatch rejects those whose row needs graphics.
  if (!words_used.Has(kInitGraph)) return routines;
  for (const StatementRow& row : kStatementTable) {
    if (words_used.Has(row.word)) routines |= row.routines;
  }
  return routines;
}

}  // namespace tc
