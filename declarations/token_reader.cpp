#include "declarations/token_reader.h"

#include <utility>

namespace tc {
namespace {

constexpr std::int64_t kSaturated = std::int64_t{1} << 60;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void TokenReader::Open(InputFile file) {
  file_ = std::move(file);
  line_ = 1;
  pending_ = NextByte();
}

void TokenReader::ReadRecord(Token& token) {
  token.token_class = pending_;
  token.length = 0;
  token.number = 0;
  pending_ = NextByte();
  while (IsDigit(pending_)) {
    if (token.length < Token::kMaxDigits) token.digits[token.length++] = pending_;
    if (token.number < kSaturated) token.number = token.number * 10 + (pending_ - '0');
    pending_ = NextByte();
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
