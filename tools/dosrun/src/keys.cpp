/*
 * Turns host text into the key codes the emulated program reads. Utf8ToCp866 holds an unfinished
 * sequence between calls of Feed, so Finish must follow the last byte or the held bytes are lost.
 * KeysFromText runs it over a whole string, StreamKeys over one byte at a time as keys are asked
 * for. TextKeys and StreamKeys each turn line ends into Enter themselves.
 */
#include "keys.hpp"

#include "codepage/cp866.h"

namespace dosrun {
namespace {

std::string CharacterName(char32_t c) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  std::string text;
  cp866::AppendUtf8(text, c);
  return "\"" + text + "\" (" + name + ")";
}

}  // namespace

bool Utf8ToCp866::Feed(uint8_t byte, std::string& out, std::string& error) {
  if (pending_ > 0) {
    if ((byte & 0xC0) == 0x80) {
      held_ += static_cast<char>(byte);
      // Each continuation byte adds 6 bits: D0 90 gives 10h, then 410h, which is CP866 code 80h.
      code_point_ = (code_point_ << 6) | (byte & 0x3F);
      if (--pending_ > 0) return true;
      held_.clear();
      const std::optional<uint8_t> code = cp866::FromUnicode(code_point_);
      if (!code) {
        error = "the character " + CharacterName(code_point_) + " has no code in CP866";
        return false;
      }
      out += static_cast<char>(*code);
      return true;
    }
    // The byte that broke the sequence is not consumed here: it goes on below and may start a
    // sequence of its own.
    out += held_;  // not UTF-8 after all: the bytes as they are
    held_.clear();
    pending_ = 0;
  }
  // C0h and C1h could only start overlong forms, and bytes above F4h lie beyond Unicode's range,
  // so they pass through unchanged.
  if ((byte & 0xE0) == 0xC0 && byte >= 0xC2) {
    pending_ = 1;
    code_point_ = byte & 0x1F;
  } else if ((byte & 0xF0) == 0xE0) {
    pending_ = 2;
    code_point_ = byte & 0x0F;
  } else if ((byte & 0xF8) == 0xF0 && byte <= 0xF4) {
    pending_ = 3;
    code_point_ = byte & 0x07;
  } else {
    out += static_cast<char>(byte);
    return true;
  }
  held_.assign(1, static_cast<char>(byte));
  return true;
}

void Utf8ToCp866::Finish(std::string& out) {
  out += held_;
  held_.clear();
  pending_ = 0;
}

bool KeysFromText(const std::string& text, bool utf8, std::string& keys, std::string& error) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    // Any other backslash stays, even one at the very end. Skipping both characters of a pair
    // keeps the n after a double backslash a plain letter.
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\')) {
      plain += text[i + 1] == 'n' ? '\n' : '\\';
      ++i;
    } else {
      plain += text[i];
    }
  }
  if (!utf8) {
    keys = plain;
    return true;
  }
  keys.clear();
  Utf8ToCp866 decoder;
  for (char c : plain) {
    if (!decoder.Feed(static_cast<uint8_t>(c), keys, error)) return false;
  }
  decoder.Finish(keys);
  return true;
}

std::optional<uint8_t> TextKeys::Next() {
  while (at_ < text_.size()) {
    const auto ch = static_cast<uint8_t>(text_[at_++]);
    if (ch == '\n') {
      // `at_` is already past the LF, so the byte before it is at `at_ - 2`. That CR was given as
      // Enter, and the LF must not give a second one.
      if (at_ >= 2 && text_[at_ - 2] == '\r') continue;  // the LF of CR LF
      return uint8_t{13};
    }
    return ch;
  }
  return std::nullopt;
}

std::optional<uint8_t> StreamKeys::NextByte() {
  if (!utf8_) {
    const int ch = std::fgetc(stream_);
    if (ch == EOF) return std::nullopt;
    return static_cast<uint8_t>(ch);
  }
  // One read may yield nothing (a sequence has begun) or several bytes (a broken one is released),
  // hence the loop and the queue.
  while (ready_.empty() && !ended_) {
    const int ch = std::fgetc(stream_);
    if (ch == EOF) {
      decoder_.Finish(ready_);
      ended_ = true;
      break;
    }
    std::string error;
    if (!decoder_.Feed(static_cast<uint8_t>(ch), ready_, error)) {
      ended_ = true;
      if (on_error_) on_error_("standard input, line " + std::to_string(line_) + ": " + error);
      return std::nullopt;
    }
    // Counted after Feed, so that an error names the line its character is on.
    if (ch == '\n') ++line_;
  }
  if (ready_.empty()) return std::nullopt;
  const auto byte = static_cast<uint8_t>(ready_.front());
  ready_.erase(0, 1);
  return byte;
}

std::optional<uint8_t> StreamKeys::Next() {
  for (;;) {
    const std::optional<uint8_t> ch = NextByte();
    if (!ch) return std::nullopt;
    // Uses the flag of the previous byte before the next line replaces it. The flag lasts across
    // calls: CR LF LF gives two Enters.
    const bool lf_after_cr = *ch == '\n' && after_cr_;
    after_cr_ = *ch == '\r';
    if (lf_after_cr) continue;
    if (*ch == '\n') return uint8_t{13};
    return *ch;
  }
}

}  // namespace dosrun
