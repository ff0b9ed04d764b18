// Where the keys typed at the emulated keyboard come from. A line end of the
// host text (LF or CR LF) is the Enter key, CR (13); every other byte is the
// key of that character code.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace dosrun {

class KeySource {
 public:
  virtual ~KeySource() = default;
  // The next key, or nothing when the typed input has ended.
  virtual std::optional<uint8_t> Next() = 0;
};

// Keys given as a text, for example by --keys.
class TextKeys : public KeySource {
 public:
  explicit TextKeys(std::string text) : text_(std::move(text)) {}
  std::optional<uint8_t> Next() override;

 private:
  std::string text_;
  size_t at_ = 0;
};

// Keys read one byte at a time from a stream (standard input); a read
// happens only when the program asks for a key.
class StreamKeys : public KeySource {
 public:
  explicit StreamKeys(FILE* stream) : stream_(stream) {}
  std::optional<uint8_t> Next() override;

 private:
  FILE* stream_;
  bool after_cr_ = false;
};

}  // namespace dosrun
