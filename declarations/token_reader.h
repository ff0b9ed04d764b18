// The one reader of the token file, shared by passes 2 and 3. It hands out
// one token at a time, skipping the line-end records and counting them as
// the current line.
#pragma once

#include <cstdint>
#include <string_view>

#include "driver/files.h"
#include "driver/widths.h"
#include "scanner/vocabulary.h"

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
  // Starts reading from the first byte of the file; the line count is 1.
  void Open(InputFile file);
  // Stores the next token (the end-of-file class with an empty code once the
  // file is exhausted).
  void Read(Token& token);
  // True when every byte has been read.
  bool AtEnd() const { return *file_.cursor() == kEndOfFileClass; }
  void Close() { file_.Close(); }
  LineNumber line() const { return line_; }

 private:
  void ReadRecord(Token& token);
  void ReadDigitsByteByByte(Token& token);
  // Makes sure the next byte is buffered (or the end has been reached).
  void Buffer() {
    if (file_.cursor() == file_.limit()) file_.ReadMore();
  }

  InputFile file_;
  LineNumber line_ = 0;
};

}  // namespace tc
