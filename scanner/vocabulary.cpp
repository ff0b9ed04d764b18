/*
 * Translates between the numbers of reserved words and delimiters and their texts. Two text
 * tables, indexed by number, are the source from which the compiler builds the search tables:
 * reserved words by length and first letter, single delimiters by byte, and a short list of pairs.
 * The Find functions read those and return 0 for no match, which is why entry 0 of each text table
 * is empty.
 */
#include "scanner/vocabulary.h"

#include <array>

namespace tc {
namespace {

#define RESERVED_WORD(name, text, ...) text,
#define STATEMENT_WORD(name, text, ...) text,
constexpr std::array<std::string_view, kKeywordCount + 1> kKeywords = {
    "",
#include "scanner/reserved_words.inc"
};
#undef RESERVED_WORD
#undef STATEMENT_WORD

// The order must follow enum Delimiter: "$" stands at 22, the value of kLineEnd.
constexpr std::array<std::string_view, kDelimiterCount + 1> kDelimiters = {
    "",  ",", ".", ";", ":",  "=",  "+",  "-",  "*", "/", "(", ")",
    "[", "]", ">", "<", ">=", "<=", "<>", ":=", "{", "}", "$", "\""};

// Reserved words are upper-case letters only, and clearing bit 5 of a byte
// gives such a letter exactly when the byte is that letter in either case.
bool EqualIgnoringCase(std::string_view word, std::string_view upper) {
  if (word.size() != upper.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if ((word[i] & ~0x20) != upper[i]) return false;
  }
  return true;
}

// Reserved words by length and first letter: at most a few candidates each.
constexpr std::size_t kLongestKeyword = 10;
using KeywordIndex = std::array<std::array<unsigned char, 4>, (kLongestKeyword + 1) * 26>;
constexpr KeywordIndex kKeywordIndex = [] {
  KeywordIndex index{};
  for (int i = 1; i <= kKeywordCount; ++i) {
    std::string_view word = kKeywords[static_cast<std::size_t>(i)];
    // A five-letter word starting with B goes to 5 * 26 + 1 = 131. A fifth word for one slot, or a
    // word longer than kLongestKeyword, would index past an array and stop the compilation.
    auto& slot = index[word.size() * 26 + static_cast<std::size_t>(word[0] - 'A')];
    std::size_t free = 0;
    while (slot[free] != 0) ++free;
    slot[free] = static_cast<unsigned char>(i);
  }
  return index;
}();

// Delimiters of one character by byte value.
constexpr std::array<unsigned char, 256> kSingleDelimiters = [] {
  std::array<unsigned char, 256> table{};
  for (int i = 1; i <= kDelimiterCount; ++i) {
    std::string_view text = kDelimiters[static_cast<std::size_t>(i)];
    if (text.size() == 1)
      table[static_cast<unsigned char>(text[0])] = static_cast<unsigned char>(i);
  }
  return table;
}();

// The delimiters of two characters.
struct PairDelimiter {
  char first = 0;
  char second = 0;
  int number = 0;
};
// Counted first because the array below needs its size as a constant; the table gives 4, numbers
// 16 to 19.
constexpr std::size_t kPairCount = [] {
  std::size_t count = 0;
  for (std::string_view text : kDelimiters) count += text.size() == 2 ? 1 : 0;
  return count;
}();
constexpr std::array<PairDelimiter, kPairCount> kPairDelimiters = [] {
  std::array<PairDelimiter, kPairCount> pairs{};
  std::size_t next = 0;
  for (int i = 1; i <= kDelimiterCount; ++i) {
    std::string_view text = kDelimiters[static_cast<std::size_t>(i)];
    if (text.size() == 2) pairs[next++] = PairDelimiter{text[0], text[1], i};
  }
  return pairs;
}();

}  // namespace

std::string_view KeywordText(int number) {
  return (number >= 1 && number <= kKeywordCount) ? kKeywords[number] : std::string_view();
}

// Number 0 and numbers out of range give an empty text.
std::string_view DelimiterText(int number) {
  return (number >= 1 && number <= kDelimiterCount) ? kDelimiters[number] : std::string_view();
}

int FindKeyword(std::string_view word) {
  if (word.size() > kLongestKeyword || word.empty()) return 0;
  char first = static_cast<char>(word[0] & ~0x20);
  // Words may start with any byte here; without this test a digit would give an index outside its
  // row of 26.
  if (first < 'A' || first > 'Z') return 0;
  for (unsigned char i : kKeywordIndex[word.size() * 26 + static_cast<std::size_t>(first - 'A')]) {
    // Slots fill from the front, so the first 0 ends the candidates; a full slot ends with the
    // loop.
    if (i == 0) break;
    if (EqualIgnoringCase(word, kKeywords[i])) return i;
  }
  return 0;
}

int FindDelimiter(std::string_view text) {
  if (text.size() == 1) return kSingleDelimiters[static_cast<unsigned char>(text[0])];
  if (text.size() != 2) return 0;
  for (const PairDelimiter& pair : kPairDelimiters) {
    if (pair.first == text[0] && pair.second == text[1]) return pair.number;
  }
  return 0;
}

}  // namespace tc
