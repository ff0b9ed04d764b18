#include "declarations/token_reader.h"

#include <bit>
#include <cstring>
#include <string>
#include <utility>

#include "support/diagnostics.h"

namespace tc {
namespace {

constexpr std::int64_t kSaturated = std::int64_t{1} << 60;
// A record read eight bytes at once needs this many bytes in the buffer.
constexpr std::ptrdiff_t kWholeRecordRoom = 16;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::uint64_t Load8(const char* p) {
  std::uint64_t bytes;
  std::memcpy(&bytes, p, 8);
  return bytes;
}

// How many of the bytes, from the lowest, are decimal digits (at most 7:
// the top byte is always 0 here).
int LeadingDigits(std::uint64_t bytes) {
  std::uint64_t above_nine = bytes + 0x4646464646464646ULL;
  std::uint64_t below_zero = bytes - 0x3030303030303030ULL;
  std::uint64_t other = (above_nine | below_zero) & 0x8080808080808080ULL;
  return std::countr_zero(other) / 8;
}

// The value of the lowest "count" bytes (1..7, all digits), the lowest the
// most significant, without a loop.
std::int64_t DigitsValue(std::uint64_t bytes, int count) {
  std::uint64_t v = (bytes - 0x3030303030303030ULL) << (8 * (8 - count));
  v = v * 10 + (v >> 8);
  v = (((v & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32))) +
       (((v >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32)))) >>
      32;
  return static_cast<std::int64_t>(v);
}

// The list a class's codes are checked against, by the class byte.
enum CheckedList : std::uint8_t {
  kAnyCode,
  kIdentifiers,
  kNumbers,
  kLiterals,
  kWords,
  kDelimiters
};

constexpr auto kListOfClass = [] {
  std::array<std::uint8_t, 256> lists{};
  lists[static_cast<unsigned char>(kIdentifierClass)] = kIdentifiers;
  lists[static_cast<unsigned char>(kNumberClass)] = kNumbers;
  lists[static_cast<unsigned char>(kLiteralClass)] = kLiterals;
  lists[static_cast<unsigned char>(kWordClass)] = kWords;
  lists[static_cast<unsigned char>(kDelimiterClass)] = kDelimiters;
  return lists;
}();

}  // namespace

TokenReader::~TokenReader() { ForgetTokenCount(&tokens_read_); }

void TokenReader::Open(InputFile file, const Lexicon& lexicon) {
  Open(std::move(file), &lexicon.lines);
  codes_[kIdentifiers] = {1, lexicon.identifiers.size()};
  codes_[kNumbers] = {1, lexicon.numbers.size()};
  codes_[kLiterals] = {1, lexicon.literals.size()};
  codes_[kWords] = {1, kKeywordCount};
  codes_[kDelimiters] = {1, kDelimiterCount};
}

void TokenReader::Open(InputFile file, const TokenLines* lines) {
  FollowTokenCount(&tokens_read_);
  file_ = std::move(file);
  codes_ = {};
  line_ = 1;
  lines_ = lines;
  change_index_ = 0;
  correction_ = 0;
  tokens_read_ = 0;
  unmarked_line_end_ = lines_ != nullptr && lines_->line_end_after_last_token;
  next_change_ =
      lines_ != nullptr && !lines_->changes.empty() ? lines_->changes[0].token : kNoChange;
  Buffer();
}

// The token just handed out starts a run of tokens with a correction of
// their own.
void TokenReader::FollowLineChange() {
  const TokenLines::Change& change = lines_->changes[change_index_];
  line_ = Wrapped(line_ + (change.correction - correction_));
  correction_ = change.correction;
  ++change_index_;
  next_change_ =
      change_index_ < lines_->changes.size() ? lines_->changes[change_index_].token : kNoChange;
}

// A record is a class letter and the decimal digits of a code. The end of
// the file reads as the end-of-file class: the sentinel after the buffered
// bytes is that very byte.
inline void TokenReader::ReadRecord(Token& token) {
  const char* p = file_.cursor();
  if constexpr (std::endian::native == std::endian::little) {
    if (file_.limit() - p >= kWholeRecordRoom) {
      // The class letter and up to six digits in one load, no branch per digit.
      std::uint64_t record = Load8(p);
      int length = LeadingDigits(record >> 8);
      if (length < 7) {
        token.token_class = static_cast<char>(record & 0xFF);
        std::memcpy(token.digits, p + 1, 8);  // fixed size: one move
        token.length = static_cast<std::uint8_t>(length);
        token.number = length == 0 ? 0 : DigitsValue(record >> 8, length);
        file_.Skip(p + 1 + length);
        return;
      }
    }
  }
  token.token_class = *p;
  if (p != file_.limit()) {
    file_.Skip(p + 1);
  } else {
    unmarked_line_end_ = false;  // the end of the file, read: past every line end
  }
  ReadDigitsByteByByte(token);
}

// The digits of a code near the end of the buffered bytes, or a long one.
void TokenReader::ReadDigitsByteByByte(Token& token) {
  token.length = 0;
  token.number = 0;
  Buffer();
  while (IsDigit(*file_.cursor())) {
    char digit = *file_.cursor();
    file_.Skip(file_.cursor() + 1);
    if (token.length < Token::kMaxDigits) token.digits[token.length++] = digit;
    // Past a tenth of the cap the next digit could overflow: the value stays at the cap.
    token.number = token.number < kSaturated / 10 ? token.number * 10 + (digit - '0') : kSaturated;
    Buffer();
  }
}

void TokenReader::FailDamagedCode(const Token& token) const {
  const std::int64_t entries =
      codes_[kListOfClass[static_cast<unsigned char>(token.token_class)]].most;
  throw IoError{"damaged token bytes: the code " + std::string(1, token.token_class) +
                std::string(token.code()) + " is not in its list of " + std::to_string(entries) +
                " entries"};
}

void TokenReader::Read(Token& token) {
  for (ReadRecord(token); token.IsDelimiter(kLineEnd); ReadRecord(token)) {
    line_ = Wrapped(line_ + 1);
  }
  const Codes& codes = codes_[kListOfClass[static_cast<unsigned char>(token.token_class)]];
  if (token.number < codes.least || token.number > codes.most) FailDamagedCode(token);
  if (tokens_read_++ == next_change_) FollowLineChange();
}

}  // namespace tc
