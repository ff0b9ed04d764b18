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

// Calls "line" with each line of a routine's body, empty ones left out.
template <typename Line>
constexpr void ForEachLine(const RuntimeRoutine& routine, Line line) {
  for (std::string_view rest = routine.body; !rest.empty();) {
    const std::size_t end = rest.find('\n');
    if (end != 0) line(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
}

// The names the routines define (their procedures' and their labels'),
// gathered from their texts when the compiler is built, in the order of
// CompareIgnoringCase.
struct OwnNameList {
  const std::string_view* names;
  std::size_t count;
};
OwnNameList RoutineOwnNames();

}  // namespace tc
