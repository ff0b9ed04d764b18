// The compiler's diagnostics: 33 numbered messages, written to the console in
// CP866 as "(" line "): " message CR LF. The first diagnostic ends the
// compilation; inside the library it travels as a Diagnostic exception up to
// the driver, which prints it and ends the run with exit code 1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "support/widths.h"

namespace tc {

using ErrorCode = std::uint8_t;

inline constexpr ErrorCode kFileNotFound = 1;
inline constexpr ErrorCode kLongIdentifier = 2;
inline constexpr ErrorCode kNoBegin = 3;
inline constexpr ErrorCode kCommentNotClosed = 6;
inline constexpr ErrorCode kLiteralNotClosed = 7;
inline constexpr ErrorCode kCommentNotOpened = 8;
inline constexpr ErrorCode kUnknownCharacter = 9;
inline constexpr ErrorCode kNoCommaOrColon = 10;
inline constexpr ErrorCode kNoComparison = 11;
inline constexpr ErrorCode kNoThen = 12;
inline constexpr ErrorCode kNoOpenBrace = 13;
inline constexpr ErrorCode kNoStatement = 15;
inline constexpr ErrorCode kBadOperation = 16;
inline constexpr ErrorCode kNoCloseBrace = 17;
inline constexpr ErrorCode kNoLoopCounter = 18;
inline constexpr ErrorCode kNoToOrDownto = 19;
inline constexpr ErrorCode kNoAssignSign = 20;
inline constexpr ErrorCode kNoDo = 21;
inline constexpr ErrorCode kNoOpenParen = 22;
inline constexpr ErrorCode kBadOutput = 23;
inline constexpr ErrorCode kNoCloseParen = 24;
inline constexpr ErrorCode kTypeMismatch = 25;
inline constexpr ErrorCode kNumberExpected = 26;
inline constexpr ErrorCode kOutOfLimits = 27;
inline constexpr ErrorCode kNoCloseBracket = 28;
inline constexpr ErrorCode kNoOpenBracket = 29;
inline constexpr ErrorCode kNoSemicolon = 30;
inline constexpr ErrorCode kNoComma = 31;
inline constexpr ErrorCode kUnknownVariable = 32;
inline constexpr ErrorCode kNoGraphicsInit = 33;

// The place of a token among the program's tokens, from 0 (line-end records
// not counted), or none.
using TokenIndex = std::uint64_t;
inline constexpr TokenIndex kNoToken = ~TokenIndex{0};

// A reported diagnostic on its way to the driver.
struct Diagnostic {
  ErrorCode code;
  LineNumber line;
  // The token it was raised at: in pass 1 the one being scanned, in passes 2
  // and 3 the one the token reader handed out last (which may be the end of
  // the file, one past the last token).
  TokenIndex token = kNoToken;
};

// The message of a code, as CP866 bytes.
const std::string& MessageText(ErrorCode code);

// The whole console line of a report: "(" line "): " message CR LF.
std::string ReportLine(const Diagnostic& diagnostic);

// Ends the compilation with a diagnostic; never returns. While a token
// count is followed, the diagnostic names the last token counted.
[[noreturn]] void ReportError(ErrorCode code, LineNumber line);

// The count of tokens that the token reader of the running pass has handed
// out ("count" must stay valid until forgotten); one count per thread.
void FollowTokenCount(const std::uint64_t* count);
// Stops following "count" (nothing when another one is followed).
void ForgetTokenCount(const std::uint64_t* count);

// Converts UTF-8 text (ASCII and Russian letters) to CP866 bytes.
std::string Cp866FromUtf8(std::string_view utf8);

}  // namespace tc
