#include "scanner/scanner.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "scanner/vocabulary.h"
#include "support/diagnostics.h"
#include "support/widths.h"

namespace tc {
namespace {

constexpr char kCtrlZ = 26;
static_assert(InputFile::kSentinel == kCtrlZ, "a scan stops at the end of the buffered bytes");
constexpr std::size_t kMaxText = 255;
constexpr std::size_t kMaxIdentifier = 20;

// Character classes by byte value: one table lookup per test.
enum : std::uint8_t { kOther = 0, kBlank = 1, kDigit = 2, kLetter = 4 };
constexpr std::array<std::uint8_t, 256> kClasses = [] {
  std::array<std::uint8_t, 256> classes{};
  classes[' '] = classes['\n'] = classes['\r'] = kBlank;
  for (int c = '0'; c <= '9'; ++c) classes[static_cast<std::size_t>(c)] = kDigit;
  for (int c = 'A'; c <= 'Z'; ++c) classes[static_cast<std::size_t>(c)] = kLetter;
  for (int c = 'a'; c <= 'z'; ++c) classes[static_cast<std::size_t>(c)] = kLetter;
  return classes;
}();
std::uint8_t ClassOf(char c) { return kClasses[static_cast<unsigned char>(c)]; }
bool IsDigit(char c) { return ClassOf(c) == kDigit; }
bool IsLetter(char c) { return ClassOf(c) == kLetter; }
bool IsLetterOrDigit(char c) { return (ClassOf(c) & (kLetter | kDigit)) != 0; }
bool IsBlank(char c) { return ClassOf(c) == kBlank; }

// Whether "c" ends a source line: a carriage return does, and a line feed
// that does not complete a CR LF.
bool EndsLine(char c, char previous) { return c == '\r' || (c == '\n' && previous != '\r'); }

// The line ends among the bytes [from, to); "previous" is the byte before
// them and becomes their last.
std::int64_t CountLineEnds(const char* from, const char* to, char& previous) {
  auto size = static_cast<std::size_t>(to - from);
  if (size == 0) return 0;
  if (std::memchr(from, '\r', size) == nullptr && std::memchr(from, '\n', size) == nullptr) {
    previous = to[-1];  // the usual literal: on one line
    return 0;
  }
  std::int64_t count = 0;
  for (; from != to; ++from) {
    if (EndsLine(*from, previous)) ++count;
    previous = *from;
  }
  return count;
}

// A character that the previous token's scan looked at and left unread, and
// that turns out to be the last one of the source, is dropped; a full stop
// there still counts as one.
//
// The scanner counts source lines as an editor does (CR LF, a lone LF and a
// lone CR each end one), also inside comments and literals, and notes in
// lexicon.lines where a token's line differs from what the R22 records give.
//
// A watching scanner (the scan again after a diagnostic) also keeps count of
// byte offsets, to note where the watched tokens lie; the compilation's own
// scan does not pay for that.
template <bool kWatching>
class Scanner {
 public:
  Scanner(InputFile& source, OutputFile& tokens, Lexicon& lexicon, TokenSpans* watch)
      : source_(source), tokens_(tokens), lexicon_(lexicon), watch_(watch) {}

  // The place of the token being scanned (or of the next one).
  std::uint64_t tokens_written() const { return tokens_written_; }
  // Notes, when it is watched, what has been taken of the token being
  // scanned.
  void NoteUnfinishedToken() {
    if constexpr (kWatching) NoteSpan(tokens_written_, SpanSoFar());
  }
  // The offset of the next byte to scan.
  std::uint64_t offset() const { return Offset(source_.cursor()); }

  void Run() {
    lexicon_.words_used = KeywordSet{};
    lexicon_.lines.changes.clear();
    lexicon_.lines.line_end_after_last_token = false;
    while (HasCharacter(0)) {
      if (looked_ahead_ && !HasCharacter(1)) {
        if constexpr (kWatching) token_start_ = Offset(source_.cursor());
        if (Current() == '.') WriteToken(kDelimiterClass, kPeriod);
        if (EndsLine(Current(), 0)) CountUnmarkedLineEnds(1);
        if (Current() == '\n') lexicon_.lines.line_end_after_last_token = true;
        break;
      }
      looked_ahead_ = false;
      ScanToken();
    }
    if (correction_ != noted_correction_) NoteLine();  // the line of the end of the file
  }

 private:
  void ScanToken() {
    if constexpr (kWatching) token_start_ = Offset(source_.cursor());
    char c = Current();
    if (IsBlank(c)) {
      ScanBlanks();
    } else if (c == '"') {
      ScanLiteral();
    } else if (c == '/') {
      ScanSlash();
    } else if (IsDigit(c)) {
      ScanNumber();
    } else if (IsLetter(c)) {
      ScanWord();
    } else {
      ScanDelimiter();
    }
  }

  // A run of blanks; each carriage return is a line-end record.
  void ScanBlanks() {
    const char* p = source_.cursor();
    const char* piece = p;  // where the run's buffered bytes start
    bool after_cr = false;  // the byte before "piece" is a carriage return
    while (true) {
      for (; IsBlank(*p); ++p) {
        if (*p == ' ') continue;
        if (*p == '\r') {
          WriteRecord(kDelimiterClass, kLineEnd);
          line_ = Wrapped(line_ + 1);
        } else if (p == piece ? !after_cr : p[-1] != '\r') {
          CountUnmarkedLineEnds(1);  // a line feed alone
          lexicon_.lines.line_end_after_last_token = true;
        }
      }
      if (p != source_.limit()) break;  // the usual case: the run ends in the buffer
      if (p != piece) after_cr = p[-1] == '\r';
      if (!AtBufferEnd(p)) return;
      piece = p;
    }
    source_.Skip(p);
  }

  void ScanLiteral() {
    LineNumber opened = line_;
    Take(1);
    std::int64_t line_ends = 0;
    char previous = '"';
    std::string_view text = TakeRun(
        [](char c) { return c != '"' && c != kCtrlZ; },
        [&](const char* from, const char* to) { line_ends += CountLineEnds(from, to, previous); });
    if (!HasCharacter(0)) ReportError(kLiteralNotClosed, opened);
    Take(1);
    WriteToken(kLiteralClass, Enter(lexicon_.literals, text));  // on the line where it opened
    CountUnmarkedLineEnds(line_ends);
  }

  void ScanSlash() {
    Take(1);
    looked_ahead_ = true;
    if (!HasCharacter(0) || Current() != '*') {
      WriteToken(kDelimiterClass, kSlash);
      return;
    }
    Take(1);
    SkipComment();
  }

  // Skips up to and including the first "*/" after the opening "/*".
  void SkipComment() {
    LineNumber opened = line_;
    char previous = 0;  // the asterisk of "/*" does not count
    while (true) {
      if (!HasCharacter(0)) ReportError(kCommentNotClosed, opened);
      char c = Current();
      Take(1);
      if (EndsLine(c, previous)) CountUnmarkedLineEnds(1);
      if (previous == '*' && c == '/') return;
      previous = c;
    }
  }

  void ScanNumber() {
    std::string_view digits = TakeRun([](char c) { return IsDigit(c); });
    WriteToken(kNumberClass, Enter(lexicon_.numbers, digits));
    looked_ahead_ = true;
  }

  void ScanWord() {
    std::string_view word = TakeRun([](char c) { return IsLetterOrDigit(c); });
    if (run_length_ > kMaxIdentifier) ReportError(kLongIdentifier, line_);
    if (int keyword = FindKeyword(word); keyword != 0) {
      WriteToken(kWordClass, keyword);
      lexicon_.words_used.Add(static_cast<Keyword>(keyword));
    } else {
      WriteToken(kIdentifierClass, Enter(lexicon_.identifiers, word));
    }
    looked_ahead_ = true;
  }

  void ScanDelimiter() {
    char text[2] = {Current(), 0};
    std::size_t length = 1;
    Take(1);
    if (text[0] == '<') {
      length += TakeSecond(text[1], [](char c) { return c == '=' || c == '>'; });
    } else if (text[0] == '>' || text[0] == ':') {
      length += TakeSecond(text[1], [](char c) { return c == '='; });
    } else if (text[0] == '*') {
      if (HasCharacter(0) && Current() == '/') ReportError(kCommentNotOpened, line_);
      looked_ahead_ = true;
    }
    int delimiter = FindDelimiter(std::string_view(text, length));
    if (delimiter == 0) ReportError(kUnknownCharacter, line_);
    if (delimiter == kLineEnd) {
      WriteRecord(kDelimiterClass, kLineEnd);  // a "$": a line-end record on no line end
      --correction_;
    } else {
      WriteToken(kDelimiterClass, delimiter);
    }
  }

  // Takes the second character of a delimiter that may have two; returns
  // how many it took.
  template <typename Accepts>
  std::size_t TakeSecond(char& second, Accepts accepts) {
    if (HasCharacter(0) && accepts(Current())) {
      second = Current();
      Take(1);
      return 1;
    }
    looked_ahead_ = true;
    return 0;
  }

  // The character at the cursor, or the one after it: false at the end of
  // the source (a Ctrl-Z, or no bytes left).
  bool HasCharacter(std::size_t ahead) {
    if (source_.limit() - source_.cursor() <= static_cast<std::ptrdiff_t>(ahead)) ReadMore();
    if (source_.limit() - source_.cursor() <= static_cast<std::ptrdiff_t>(ahead)) return false;
    return source_.cursor()[ahead] != kCtrlZ;
  }
  char Current() const { return *source_.cursor(); }

  // Reads more of the source, keeping count of where the buffer starts.
  bool ReadMore() {
    if constexpr (kWatching) {
      buffer_offset_ = Offset(source_.cursor());
      bool more = source_.ReadMore();
      buffer_start_ = source_.cursor();
      return more;
    } else {
      return source_.ReadMore();
    }
  }
  // The offset in the source of a buffered byte.
  std::uint64_t Offset(const char* p) const {
    return buffer_offset_ + static_cast<std::uint64_t>(p - buffer_start_);
  }
  void Take(std::size_t count) { source_.Skip(source_.cursor() + count); }

  // Called where a run stopped at "p": true when that was only the end of
  // the buffered bytes and more came, with "p" at the first of them.
  bool AtBufferEnd(const char*& p) {
    source_.Skip(p);
    if (p != source_.limit() || !ReadMore()) return false;
    p = source_.cursor();
    return true;
  }

  // Takes the run of characters that "in_run" accepts (the sentinel after
  // the buffered bytes is never one of them) and returns its first 255
  // characters; run_length_ is the whole run's length.
  // "see_piece" is shown each piece of the run as it is taken.
  template <typename InRun, typename SeePiece>
  std::string_view TakeRun(InRun in_run, SeePiece see_piece) {
    const char* start = source_.cursor();
    const char* p = start;
    while (in_run(*p)) ++p;
    run_length_ = static_cast<std::size_t>(p - start);
    if (p != source_.limit()) {  // the usual case: the run ends in the buffer
      see_piece(start, p);
      source_.Skip(p);
      return std::string_view(start, run_length_ < kMaxText ? run_length_ : kMaxText);
    }
    // The run goes on past the buffered bytes: gather it piece by piece.
    text_length_ = 0;
    run_length_ = 0;
    while (true) {
      see_piece(start, p);
      Keep(start, p);
      run_length_ += static_cast<std::size_t>(p - start);
      if (!AtBufferEnd(p)) break;
      start = p;
      while (in_run(*p)) ++p;
    }
    return std::string_view(text_, text_length_);
  }
  template <typename InRun>
  std::string_view TakeRun(InRun in_run) {
    return TakeRun(in_run, [](const char*, const char*) {});
  }

  // Appends to the gathered text, which keeps its first 255 characters.
  void Keep(const char* from, const char* to) {
    std::size_t count = static_cast<std::size_t>(to - from);
    if (count > kMaxText - text_length_) count = kMaxText - text_length_;
    std::memcpy(text_ + text_length_, from, count);
    text_length_ += count;
  }

  // The position of a token text in a list, adding it when it is new.
  std::int64_t Enter(TextList& list, std::string_view text) {
    std::int64_t position = list.Find(text);
    if (position != 0) return position;
    if (list.size() >= kCounterMax) ReportError(kOutOfLimits, line_);
    return list.Add(text);
  }

  // A token's record, with its line noted when that differs from what the
  // R22 records before it give.
  void WriteToken(char token_class, std::int64_t code) {
    if (correction_ != noted_correction_) NoteLine();
    if constexpr (kWatching) {
      TokenSpans::Span span = SpanSoFar();
      NoteSpan(tokens_written_, span);
      watch_->last = span;
    }
    ++tokens_written_;
    lexicon_.lines.line_end_after_last_token = false;
    WriteRecord(token_class, code);
  }

  // What has been taken of the token being scanned (at least one byte).
  TokenSpans::Span SpanSoFar() const {
    std::uint64_t end = Offset(source_.cursor());
    return TokenSpans::Span{token_start_, end > token_start_ ? end : token_start_ + 1};
  }
  // Notes the span of the token "index" when it is one of those watched.
  void NoteSpan(std::uint64_t index, const TokenSpans::Span& span) {
    if (index - watch_->first <= 1) watch_->spans[index - watch_->first] = span;
  }

  // The next token (or the end of the file) is on a line of its own count.
  void NoteLine() {
    lexicon_.lines.changes.push_back({tokens_written_, correction_});
    noted_correction_ = correction_;
  }

  // Line ends that write no R22 record: a line feed alone, or one inside a
  // comment or a literal.
  void CountUnmarkedLineEnds(std::int64_t count) {
    line_ = Wrapped(line_ + count);
    correction_ += count;
  }

  // A record: the class letter and the code's digits, with one check for
  // room (a buffer is never smaller than a record).
  void WriteRecord(char token_class, std::int64_t code) {
    char* p = tokens_.Claim(1 + kMaxDecimal);
    *p++ = token_class;
    tokens_.Commit(PutNumber(p, code));
  }

  InputFile& source_;
  OutputFile& tokens_;
  Lexicon& lexicon_;
  TokenSpans* watch_;
  const char* buffer_start_ = source_.cursor();  // where buffer_offset_ is
  std::uint64_t buffer_offset_ = 0;              // the offset of buffer_start_
  std::uint64_t token_start_ = 0;                // the offset of the token being scanned
  bool looked_ahead_ = false;  // the cursor's character was looked at by the last scan
  char text_[kMaxText];        // a run gathered across buffer ends, cut at 255
  std::size_t text_length_ = 0;
  std::size_t run_length_ = 0;
  LineNumber line_ = 1;                // the source line, for the diagnostics of this pass
  std::uint64_t tokens_written_ = 0;   // R22 records not counted
  std::int64_t correction_ = 0;        // source line minus 1 plus the R22 records so far
  std::int64_t noted_correction_ = 0;  // the correction of the last entry of lexicon.lines
};

template <bool kWatching>
void Scan(InputFile& source, OutputFile& tokens, Lexicon& lexicon, TokenSpans* watch) {
  Scanner<kWatching> scanner(source, tokens, lexicon, watch);
  try {
    scanner.Run();
  } catch (Diagnostic& diagnostic) {
    diagnostic.token = scanner.tokens_written();
    scanner.NoteUnfinishedToken();
    if constexpr (kWatching) watch->scanned = scanner.offset();
    throw;
  }
  if constexpr (kWatching) watch->scanned = scanner.offset();
}

}  // namespace

void ScanSource(InputFile& source, OutputFile& tokens, Lexicon& lexicon, TokenSpans* watch) {
  if (watch != nullptr) {
    Scan<true>(source, tokens, lexicon, watch);
  } else {
    Scan<false>(source, tokens, lexicon, nullptr);
  }
}

}  // namespace tc
