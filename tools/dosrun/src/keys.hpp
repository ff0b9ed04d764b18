// Where the keys typed at the emulated keyboard come from. A line end of the
// host text (LF or CR LF) is the Enter key, CR (13); every other byte is the
// key of that character code. Text typed as UTF-8 (a UTF-8 locale) becomes
// the CP866 codes of its characters.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace dosrun {

class KeySource {
 public:
  virtual ~KeySource() = default;
  // The next key, or nothing when the typed input has ended.
  virtual std::optional<uint8_t> Next() = 0;
};

// Turns UTF-8 text into CP866 bytes one byte at a time. A byte that does not
// belong to a well-formed UTF-8 sequence is kept as it is (text in CP866
// already); a character that CP866 lacks is an error.
class Utf8ToCp866 {
 public:
  // Appends what `byte` completes to `out`; false (with `error` saying which
  // character) when it completes a character that CP866 lacks.
  bool Feed(uint8_t byte, std::string& out, std::string& error);
  // The end of the text: bytes of an unfinished sequence are kept.
  void Finish(std::string& out);

 private:
  std::string held_;  // the bytes of the sequence so far
  char32_t code_point_ = 0;
  int pending_ = 0;
};

// The text of --keys: under UTF-8 (`utf8`) its characters become CP866, and
// the two characters \n stand for Enter (\\ for one backslash). False with a
// reason when a character has no CP866 form.
bool KeysFromText(const std::string& text, bool utf8, std::string& keys, std::string& error);

// Keys given as a text, for example by --keys.
class TextKeys : public KeySource {
 public:
  explicit TextKeys(std::string text) : text_(std::move(text)) {}
  std::optional<uint8_t> Next() override;

 private:
  std::string text_;
  size_t at_ = 0;
};

// Keys read from a stream (standard input); a read happens only when the
// program asks for a key. With `utf8` its characters become CP866; a
// character that CP866 lacks ends the input and is reported to `on_error`.
class StreamKeys : public KeySource {
 public:
  explicit StreamKeys(FILE* stream, bool utf8 = false,
                      std::function<void(const std::string&)> on_error = {})
      : stream_(stream), utf8_(utf8), on_error_(std::move(on_error)) {}
  std::optional<uint8_t> Next() override;

 private:
  std::optional<uint8_t> NextByte();

  FILE* stream_;
  bool utf8_;
  std::function<void(const std::string&)> on_error_;
  Utf8ToCp866 decoder_;
  std::string ready_;  // converted bytes not yet given
  size_t line_ = 1;
  bool ended_ = false;
  bool after_cr_ = false;
};

}  // namespace dosrun
