#include "keys.hpp"

namespace dosrun {

std::optional<uint8_t> TextKeys::Next() {
  while (at_ < text_.size()) {
    const auto ch = static_cast<uint8_t>(text_[at_++]);
    if (ch == '\n') {
      if (at_ >= 2 && text_[at_ - 2] == '\r') continue;  // the LF of CR LF
      return uint8_t{13};
    }
    return ch;
  }
  return std::nullopt;
}

std::optional<uint8_t> StreamKeys::Next() {
  for (;;) {
    const int ch = std::fgetc(stream_);
    if (ch == EOF) return std::nullopt;
    const bool lf_after_cr = ch == '\n' && after_cr_;
    after_cr_ = ch == '\r';
    if (lf_after_cr) continue;
    if (ch == '\n') return uint8_t{13};
    return static_cast<uint8_t>(ch);
  }
}

}  // namespace dosrun
