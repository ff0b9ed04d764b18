// The one reader of the token file, shared by passes 2 and 3. It hands out
// one token at a time, skipping the line-end records and counting them as
// the current line; given the token lines of pass 1, it corrects that count
// to the token's source line.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

#include "scanner/scanner.h"
#include "scanner/token_lines.h"
#include "scanner/vocabulary.h"
#include "support/files.h"
#include "support/widths.h"

namespace tc {

struct Token {
  static constexpr std::size_t kMaxDigits = 24;  // codes never need more

  char token_class = kEndOfFileClass;
  char digits[kMaxDigits] = {};  // the decimal digits as stored
  std::uint8_t length = 0;
  std::int64_t number = 0;  // their value (saturated)

  std::string_view code() const { return std::string_view(digits, length); }
  bool Is(char wanted_class, int wanted_code) const {
    return token_class == wanted_class && number == wanted_code && length != 0;
  }
  bool IsWord(int keyword) const { return Is(kWordClass, keyword); }
  bool IsDelimiter(int delimiter) const { return Is(kDelimiterClass, delimiter); }
};

class TokenReader {
 public:
  TokenReader() = default;
  TokenReader(const TokenReader&) = delete;
  TokenReader& operator=(const TokenReader&) = delete;
  // An open reader is the one whose last token a diagnostic names.
  ~TokenReader();

  // Starts reading from the first byte of the file; the line count is 1.
  // With "lines" (which must outlive the reading), line() is the source line
  // of the token read last; without, 1 plus the line-end records before it.
  void Open(InputFile file, const TokenLines* lines = nullptr);
  // The same with the token lines of "lexicon" (which must outlive the
  // reading), checking every code against its list: an identifier, number or
  // literal code names an entry of its list, a word or delimiter code one of
  // the vocabulary. A code outside is an IoError (the bytes are damaged).
  void Open(InputFile file, const Lexicon& lexicon);
  // Stores the next token (the end-of-file class with an empty code once the
  // file is exhausted).
  void Read(Token& token);
  // True when every byte has been read, and also the line end after the
  // last token that a source whose lines end in a line feed alone leaves
  // unmarked (a CR would have written a record for it): such a source then
  // reaches its end where one with CR LF line ends does.
  bool AtEnd() const { return *file_.cursor() == kEndOfFileClass && !unmarked_line_end_; }
  void Close() { file_.Close(); }
  LineNumber line() const { return line_; }

 private:
  static constexpr std::uint64_t kNoChange = std::numeric_limits<std::uint64_t>::max();

  // The codes a class may take: from "least" to "most".
  struct Codes {
    std::int64_t least = std::numeric_limits<std::int64_t>::min();
    std::int64_t most = std::numeric_limits<std::int64_t>::max();
  };
  // Any code, then the lists of identifiers, numbers, literals, words and
  // delimiters.
  static constexpr int kCheckedLists = 6;

  // Inlined into Read, its only caller.
  [[gnu::always_inline]] void ReadRecord(Token& token);
  [[noreturn]] void FailDamagedCode(const Token& token) const;
  [[gnu::noinline]] void ReadDigitsByteByByte(Token& token);  // rare: kept out of Read
  void FollowLineChange();
  // Makes sure the next byte is buffered (or the end has been reached).
  void Buffer() {
    if (file_.cursor() == file_.limit()) file_.ReadMore();
  }

  InputFile file_;
  LineNumber line_ = 0;
  const TokenLines* lines_ = nullptr;
  std::size_t change_index_ = 0;           // the next entry of lines_ to follow
  std::uint64_t next_change_ = kNoChange;  // the token it starts at
  std::int64_t correction_ = 0;            // what line_ holds beyond the R22 count
  std::uint64_t tokens_read_ = 0;          // tokens handed out, the end of the file included
  bool unmarked_line_end_ = false;         // a line end without a record is still ahead of the end
  // The codes each list allows (any code for a class no list is checked
  // for, and for every class without a lexicon).
  std::array<Codes, kCheckedLists> codes_{};
};

}  // namespace tc
