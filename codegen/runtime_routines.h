// The drawing routines that a program switching to graphics carries ahead
// of its main procedure: each one's lines, and its size in the code segment,
// known once and not counted line by line.
#pragma once

#include <cstdint>
#include <string_view>

#include "support/enum_set.h"

namespace tc {

// The routines, in the order they are written.
enum class Routine : std::uint8_t {
  kDeltaForCircle,
  kWritePixel,
  kWritePrjamajaLine,
  kWriteLine,
  kWriteCircle,
  kWriteRectangle,
  kPushInFlood,
  kFillInFlood,
  kFlood,
};
inline constexpr int kRoutineCount = 9;

using Routines = EnumSet<Routine>;

struct RuntimeRoutine {
  std::string_view head;  // "WritePixel       proc  far"
  std::string_view body;  // one line each: a label, or a mnemonic and its operands
  std::string_view end;
  int extra_column;     // its mnemonics end this many columns right of the usual one
  std::uint32_t bytes;  // of code
};

// By Routine.
extern const RuntimeRoutine kRuntimeRoutines[kRoutineCount];

// The lines of a routine's body, empty ones left out.
class RoutineLines {
 public:
  explicit RoutineLines(const RuntimeRoutine& routine) : body_(routine.body) {}
  class Iterator {
   public:
    explicit Iterator(std::string_view rest) : rest_(rest) { Skip(); }
    std::string_view operator*() const { return rest_.substr(0, rest_.find('\n')); }
    Iterator& operator++() {
      std::size_t end = rest_.find('\n');
      rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
      Skip();
      return *this;
    }
    bool operator!=(const Iterator& other) const { return rest_.size() != other.rest_.size(); }

   private:
    void Skip() {
      while (!rest_.empty() && rest_.front() == '\n') rest_.remove_prefix(1);
    }
    std::string_view rest_;
  };
  Iterator begin() const { return Iterator(body_); }
  Iterator end() const { return Iterator({}); }

 private:
  std::string_view body_;
};

}  // namespace tc
