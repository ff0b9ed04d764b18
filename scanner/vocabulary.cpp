#include "scanner/vocabulary.h"

#include <array>

namespace tc {
namespace {

constexpr std::array<std::string_view, kKeywordCount + 1> kKeywords = {
    "",        "BEGIN",     "END",        "IF",     "THEN",   "ELSE",   "VAR",
    "INTEGER", "ARRAY",     "BYTE",       "WORD",   "TYPE",   "STRING", "CHAR",
    "BOOLEAN", "OF",        "CONST",      "PROGRAM", "FOR",   "TO",     "DOWNTO",
    "DO",      "STEP",      "WRITE",      "WRITELN", "READ",  "READLN", "CLRSCR",
    "INITGRAPH", "CLOSEGRAPH", "PUTPIX",  "GETPIX", "CIRCLE", "LINE",   "RECTANGLE",
    "SMALLFLOOD", "WRITEXY", "ANYKEY"};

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

int FindKeyword(std::string_view word) {
  if (word.size() > 10) return 0;  // the longest reserved word has ten letters
  for (int i = 1; i <= kKeywordCount; ++i) {
    if (EqualIgnoringCase(word, kKeywords[i])) return i;
  }
  return 0;
}

int FindDelimiter(std::string_view text) {
  for (int i = 1; i <= kDelimiterCount; ++i) {
    if (text == kDelimiters[i]) return i;
  }
  return 0;
}

}  // namespace tc
