// The vocabulary of the language as the compiler numbers it: 37 reserved
// words and 23 delimiters, and the class letters of the token file.
#pragma once

#include <string_view>

namespace tc {

// Class letters of the token file; kEndOfFile is what the token reader hands
// out once the file is exhausted.
inline constexpr char kNumberClass = 'C';
inline constexpr char kIdentifierClass = 'I';
inline constexpr char kLiteralClass = 'L';
inline constexpr char kWordClass = 'S';
inline constexpr char kDelimiterClass = 'R';
inline constexpr char kEndOfFileClass = 26;

// clang-format off
// Reserved words by number.
enum Keyword : int {
  kBegin = 1, kEnd, kIf, kThen, kElse, kVar, kInteger, kArray, kByte, kWord, kType, kString,
  kChar, kBoolean, kOf, kConst, kProgram, kFor, kTo, kDownto, kDo, kStep, kWrite, kWriteln,
  kRead, kReadln, kClrScr, kInitGraph, kCloseGraph, kPutPix, kGetPix, kCircle, kLine,
  kRectangle, kSmallFlood, kWriteXY, kAnyKey
};

// Delimiters by number.
enum Delimiter : int {
  kComma = 1, kPeriod, kSemicolon, kColon, kEqual, kPlus, kMinus, kTimes, kSlash, kOpenParen,
  kCloseParen, kOpenBracket, kCloseBracket, kGreater, kLess, kGreaterEqual, kLessEqual,
  kNotEqual, kAssign, kOpenBrace, kCloseBrace, kLineEnd, kDoubleQuote
};
// clang-format on

inline constexpr int kKeywordCount = 37;
inline constexpr int kDelimiterCount = 23;

// The reserved word of a number 1..37, in upper case.
std::string_view KeywordText(int number);
// The text of a delimiter number 1..23.
std::string_view DelimiterText(int number);
// The number of a reserved word (any letter case), or 0.
int FindKeyword(std::string_view word);
// The number of a delimiter text, or 0.
int FindDelimiter(std::string_view text);

}  // namespace tc
