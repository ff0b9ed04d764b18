#include "scanner/scanner.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "driver/diagnostics.h"
#include "driver/widths.h"
#include "scanner/vocabulary.h"

namespace tc {
namespace {

constexpr char kCtrlZ = 26;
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

// The source as the scanner sees it: a Ctrl-Z ends it, and reading past the
// end gives Ctrl-Z.
class SourceReader {
 public:
  explicit SourceReader(InputFile& file) : file_(file), next_(file.Get()) {}
  bool AtEnd() const { return next_ < 0 || next_ == kCtrlZ; }
  // The character the next Read returns (meaningful when not AtEnd).
  char Peek() const { return static_cast<char>(next_); }
  char Read() {
    if (AtEnd()) return kCtrlZ;
    char c = static_cast<char>(next_);
    next_ = file_.Get();
    return c;
  }

 private:
  InputFile& file_;
  int next_;
};

class Scanner {
 public:
  Scanner(InputFile& source, OutputFile& tokens, Lexicon& lexicon)
      : source_(source), tokens_(tokens), lexicon_(lexicon) {}

  void Run() {
    lexicon_.flags = FeatureFlags{};
    while (!source_.AtEnd()) {
      if (read_next_) current_ = source_.Read();
      text_length_ = 0;
      ScanToken();
    }
    // A full stop read ahead as the very last character still counts.
    if (!read_next_ && current_ == '.') WriteToken(kDelimiterClass, kPeriod);
  }

 private:
  void ScanToken() {
    char c = current_;
    if (IsBlank(c)) {
      ScanBlank();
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

  // A run of blanks at once: each one is handled as if the main loop had
  // read it, so the character after the run is read by the main loop too.
  void ScanBlank() {
    while (true) {
      if (current_ == '\r') {
        WriteToken(kDelimiterClass, kLineEnd);
        line_ = Wrapped(line_ + 1);
      }
      read_next_ = true;
      if (source_.AtEnd() || !IsBlank(source_.Peek())) return;
      current_ = source_.Read();
    }
  }

  void ScanLiteral() {
    LineNumber opened = line_;
    current_ = source_.Read();
    while (!source_.AtEnd() && current_ != '"') {
      Append(current_);
      current_ = source_.Read();
    }
    if (current_ != '"') ReportError(kLiteralNotClosed, opened);
    WriteToken(kLiteralClass, Enter(lexicon_.literals));
    read_next_ = true;
  }

  void ScanSlash() {
    current_ = source_.Read();
    if (current_ != '*') {
      WriteToken(kDelimiterClass, kSlash);
      read_next_ = false;
      return;
    }
    SkipComment();
    current_ = source_.Read();
    read_next_ = false;
  }

  // Skips up to and including the first "*/" after the opening "/*".
  void SkipComment() {
    LineNumber opened = line_;
    bool after_star = false;
    while (true) {
      if (source_.AtEnd()) ReportError(kCommentNotClosed, opened);
      char c = source_.Read();
      if (c == '\r') line_ = Wrapped(line_ + 1);
      if (after_star && c == '/') return;
      after_star = (c == '*');
    }
  }

  void ScanNumber() {
    while (IsDigit(current_)) {
      Append(current_);
      current_ = source_.Read();
    }
    WriteToken(kNumberClass, Enter(lexicon_.numbers));
    read_next_ = false;
  }

  void ScanWord() {
    std::size_t length = 0;
    while (IsLetterOrDigit(current_)) {
      Append(current_);
      ++length;
      current_ = source_.Read();
    }
    if (length > kMaxIdentifier) ReportError(kLongIdentifier, line_);
    if (int keyword = FindKeyword(Text()); keyword != 0) {
      WriteToken(kWordClass, keyword);
      NoteFeature(keyword);
    } else {
      WriteToken(kIdentifierClass, Enter(lexicon_.identifiers));
    }
    read_next_ = false;
  }

  void NoteFeature(int keyword) {
    FeatureFlags& flags = lexicon_.flags;
    if (keyword == kInitGraph) flags.init_graph = true;
    if (keyword == kCircle) flags.circle = true;
    if (keyword == kLine) flags.line = true;
    if (keyword == kRectangle) flags.rectangle = true;
    if (keyword == kSmallFlood) flags.small_flood = true;
  }

  void ScanDelimiter() {
    char first = current_;
    Append(first);
    read_next_ = true;
    if (first == '<') {
      ReadSecond([](char c) { return c == '=' || c == '>'; });
    } else if (first == '>' || first == ':') {
      ReadSecond([](char c) { return c == '='; });
    } else if (first == '*') {
      current_ = source_.Read();
      if (current_ == '/') ReportError(kCommentNotOpened, line_);
      read_next_ = false;
    }
    int delimiter = FindDelimiter(Text());
    if (delimiter == 0) ReportError(kUnknownCharacter, line_);
    WriteToken(kDelimiterClass, delimiter);
  }

  // Reads the character after a delimiter that may have two characters.
  template <typename Accepts>
  void ReadSecond(Accepts accepts) {
    char c = source_.Read();
    if (accepts(c)) {
      Append(c);
    } else {
      current_ = c;
      read_next_ = false;
    }
  }

  std::string_view Text() const { return std::string_view(text_, text_length_); }

  void Append(char c) {
    if (text_length_ < kMaxText) text_[text_length_++] = c;
  }

  // The position of the token text in a list, adding it when it is new.
  std::int64_t Enter(TextList& list) {
    std::int64_t position = list.Find(Text());
    if (position != 0) return position;
    if (list.size() >= kCounterMax) ReportError(kOutOfLimits, line_);
    return list.Add(Text());
  }

  void WriteToken(char token_class, std::int64_t code) {
    tokens_.Put(token_class);
    tokens_.WriteNumber(code);
  }

  SourceReader source_;
  OutputFile& tokens_;
  Lexicon& lexicon_;
  char current_ = 0;
  bool read_next_ = true;
  char text_[kMaxText];  // the token's text, cut at 255 characters
  std::size_t text_length_ = 0;
  LineNumber line_ = 1;
};

}  // namespace

void ScanSource(InputFile& source, OutputFile& tokens, Lexicon& lexicon) {
  Scanner(source, tokens, lexicon).Run();
}

}  // namespace tc
