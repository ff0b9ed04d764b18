#include "scanner/vocabulary.h"

#include <array>

namespace tc {
namespace {

constexpr std::array<std::string_view, kKeywordCount + 1> kKeywords = {
    "",           "BEGIN",      "END",    "IF",      "THEN",   "ELSE",   "VAR",
    "INTEGER",    "ARRAY",      "BYTE",   "WORD",    "TYPE",   "STRING", "CHAR",
    "BOOLEAN",    "OF",         "CONST",  "PROGRAM", "FOR",    "TO",     "DOWNTO",
    "DO",         "STEP",       "WRITE",  "WRITELN", "READ",   "READLN", "CLRSCR",
    "INITGRAPH",  "CLOSEGRAPH", "PUTPIX", "GETPIX",  "CIRCLE", "LINE",   "RECTANGLE",
    "SMALLFLOOD", "WRITEXY",    "ANYKEY"};

constexpr std::array<std::string_view, kDelimiterCount + 1> kDelimiters = {
    "",  ",", ".", ";", ":",  "=",  "+",  "-",  "*", "/", "(", ")",
    "[", "]", ">", "<", ">=", "<=", "<>", ":=", "{", "}", "$", "\""};

char UpperCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

bool EqualIgnoringCase(std::string_view word, std::string_view upper) {
  if (word.size() != upper.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (UpperCase(word[i]) != upper[i]) return false;
  }
  return true;
}

}  // namespace

std::string_view KeywordText(int number) {
  return (number >= 1 && number <= kKeywordCount) ? kKeywords[number] : std::string_view();
}

// Reserved words by length and first letter: at most a few candidates each.
struct KeywordIndex {
  std::array<std::array<unsigned char, 4>, 11 * 26> candidates{};
  KeywordIndex() {
    for (int i = 1; i <= kKeywordCount; ++i) {
      auto& slot =
          candidates[kKeywords[i].size() * 26 + static_cast<std::size_t>(kKeywords[i][0] - 'A')];
      for (auto& c : slot) {
        if (c == 0) {
          c = static_cast<unsigned char>(i);
          break;
        }
      }
    }
  }
};

int FindKeyword(std::string_view word) {
  if (word.size() > 10 || word.empty()) return 0;
  char first = UpperCase(word[0]);
  if (first < 'A' || first > 'Z') return 0;
  static const KeywordIndex index;
  for (unsigned char i :
       index.candidates[word.size() * 26 + static_cast<std::size_t>(first - 'A')]) {
    if (i == 0) break;
    if (EqualIgnoringCase(word, kKeywords[i])) return i;
  }
  return 0;
}

int FindDelimiter(std::string_view text) {
  if (text.size() == 1) {
    static const auto single = [] {
      std::array<unsigned char, 256> table{};
      for (int i = 1; i <= kDelimiterCount; ++i) {
        if (kDelimiters[i].size() == 1)
          table[static_cast<unsigned char>(kDelimiters[i][0])] = static_cast<unsigned char>(i);
      }
      return table;
    }();
    return single[static_cast<unsigned char>(text[0])];
  }
  for (int i = 1; i <= kDelimiterCount; ++i) {
    if (text == kDelimiters[i]) return i;
  }
  return 0;
}

}  // namespace tc
