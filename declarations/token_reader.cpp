#include "declarations/token_reader.h"

#include <cstring>
#include <utility>

namespace tc {
namespace {

constexpr std::int64_t kSaturated = std::int64_t{1} << 60;
// Up to this many digits a code's value cannot reach the saturation point.
constexpr std::size_t kExactDigits = 18;
// Digits are copied this many bytes at a time where the buffer holds them.
constexpr std::ptrdiff_t kFixedCopy = 24;
static_assert(kFixedCopy <= static_cast<std::ptrdiff_t>(Token::kMaxDigits) && kExactDigits <= 24);

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void TokenReader::Open(InputFile file) {
  file_ = std::move(file);
  line_ = 1;
  Buffer();
}

// A record is a class letter and the decimal digits of a code. The end of
// the file reads as the end-of-file class: the sentinel after the buffered
// bytes is that very byte.
void TokenReader::ReadRecord(Token& token) {
  const char* p = file_.cursor();
  token.token_class = *p;
  if (p != file_.limit()) ++p;
  const char* digits = p;
  while (IsDigit(*p)) ++p;
  auto length = static_cast<std::size_t>(p - digits);
  if (p == file_.limit() || length > kExactDigits) {
    file_.Skip(digits);
    ReadDigitsByteByByte(token);
    return;
  }
  std::int64_t number = 0;
  for (const char* d = digits; d != p; ++d) number = number * 10 + (*d - '0');
  if (file_.limit() - digits >= kFixedCopy) {
    std::memcpy(token.digits, digits, kFixedCopy);  // fixed size: two moves, no call
  } else {
    std::memcpy(token.digits, digits, length);
  }
  token.length = static_cast<std::uint8_t>(length);
  token.number = number;
  file_.Skip(p);
}

// The digits of a code that reaches the end of the buffered bytes, or that
// is too long to be a code the scanner wrote.
void TokenReader::ReadDigitsByteByByte(Token& token) {
  token.length = 0;
  token.number = 0;
  Buffer();
  while (IsDigit(*file_.cursor())) {
    char digit = *file_.cursor();
    file_.Skip(file_.cursor() + 1);
    if (token.length < Token::kMaxDigits) token.digits[token.length++] = digit;
    if (token.number < kSaturated) token.number = token.number * 10 + (digit - '0');
    Buffer();
  }
}

void TokenReader::Read(Token& token) {
  ReadRecord(token);
  while (token.IsDelimiter(kLineEnd)) {
    ReadRecord(token);
    line_ = Wrapped(line_ + 1);
  }
}

}  // namespace tc
