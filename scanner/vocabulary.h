// The vocabulary of the language as the compiler numbers it: 37 reserved
// words (kept in scanner/reserved_words.inc) and 23 delimiters, and the
// class letters of the token file.
#pragma once

#include <string_view>

#include "support/enum_set.h"

namespace tc {

// Class letters of the token file; kEndOfFile is what the token reader hands
// out once the file is exhausted.
inline constexpr char kNumberClass = 'C';
inline constexpr char kIdentifierClass = 'I';
inline constexpr char kLiteralClass = 'L';
inline constexpr char kWordClass = 'S';
inline constexpr char kDelimiterClass = 'R';
inline constexpr char kEndOfFileClass = 26;

// Reserved words by number, from the table of reserved words; 0 is none.
#define RESERVED_WORD(name, ...) k##name,
#define STATEMENT_WORD(name, ...) k##name,
enum Keyword : int {
  kNoKeyword,
#include "scanner/reserved_words.inc"
};
#undef RESERVED_WORD
#undef STATEMENT_WORD

// clang-format off
// Delimiters by number.
enum Delimiter : int {
  kComma = 1, kPeriod, kSemicolon, kColon, kEqual, kPlus, kMinus, kTimes, kSlash, kOpenParen,
  kCloseParen, kOpenBracket, kCloseBracket, kGreater, kLess, kGreaterEqual, kLessEqual,
  kNotEqual, kAssign, kOpenBrace, kCloseBrace, kLineEnd, kDoubleQuote
};
// clang-format on

#define RESERVED_WORD(...) +1
#define STATEMENT_WORD(...) +1
inline constexpr int kKeywordCount = 0
#include "scanner/reserved_words.inc"
    ;
#undef RESERVED_WORD
#undef STATEMENT_WORD
inline constexpr int kDelimiterCount = 23;

// A set of reserved words, such as those that occur in a program.
using KeywordSet = EnumSet<Keyword>;
static_assert(kKeywordCount < 64, "a KeywordSet holds 64 words");

// The reserved word of a number 1..37, in upper case.
std::string_view KeywordText(int number);
// The text of a delimiter number 1..23.
std::string_view DelimiterText(int number);
// The number of a reserved word (any letter case), or 0.
int FindKeyword(std::string_view word);
// The number of a delimiter text, or 0.
int FindDelimiter(std::string_view text);

}  // namespace tc
