// The data cells the generated program's runtime keeps in its data segment,
// after the variables and the literals: the text cells always, the graphics
// cells when the program switches to graphics, the texts of the run-time
// checks and one bounds record per array in a checked program. Pass 3
// writes them; pass 2 counts their bytes for the data segment's limit.
#pragma once

#include <string_view>

namespace tc {

struct RuntimeCell {
  std::string_view name;
  std::string_view directive;  // "db" or "dw"
  std::string_view value;
  int bytes;
};

inline constexpr RuntimeCell kTextCells[] = {
    {"@probel", "db", "13,10,'$'", 3},
    {"@WriteSymb", "db", "6 dup(' '),'$'", 7},
    {"@ASCIIToHex", "db", "6 dup(' ')", 6},
    {"@Factor10", "dw", "1", 2},
    {"@Smesh", "dw", "00", 2},
};

inline constexpr RuntimeCell kGraphicsCells[] = {
    {"@VR", "db", "0", 1},     {"@Xi", "dw", "0", 2},    {"@Yi", "dw", "0", 2},
    {"@di", "dw", "0", 2},     {"@cv", "db", "0", 1},    {"@cvzal", "db", "0", 1},
    {"@cvvn", "db", "0", 1},   {"@Pr", "dw", "0", 2},    {"@SmeshX", "dw", "0", 2},
    {"@SmeshY", "dw", "0", 2}, {"@decY", "dw", "0", 2},  {"@Xi2", "dw", "0", 2},
    {"@Yi2", "dw", "0", 2},    {"@dX", "dw", "0", 2},    {"@dY", "dw", "0", 2},
    {"@S1", "dw", "0", 2},     {"@S2", "dw", "0", 2},    {"@e", "dw", "0", 2},
    {"@ince", "dw", "0", 2},   {"@obmen", "db", "0", 1}, {"@SchSteck", "dw", "0", 2},
};

// The pieces of a checked program's messages, CP866 bytes ended by "$":
// "(7): ИНДЕКС a[11] ВНЕ ГРАНИЦ 1..10" and "(7): ДЕЛЕНИЕ НА НОЛЬ", each on a
// line of its own.
inline constexpr RuntimeCell kCheckCells[] = {
    {"@CheckLine", "db", "13,10,'($'", 4},
    {"@CheckClose", "db", "'): $'", 4},
    {"@CheckIndex", "db", "'\x88\x8D\x84\x85\x8A\x91 $'", 8},                   // "ИНДЕКС "
    {"@CheckBounds", "db", "'] \x82\x8D\x85 \x83\x90\x80\x8D\x88\x96 $'", 14},  // "] ВНЕ ГРАНИЦ "
    {"@CheckDots", "db", "'..$'", 3},
    {"@CheckZero", "db", "'\x84\x85\x8B\x85\x8D\x88\x85 \x8D\x80 \x8D\x8E\x8B\x9C',13,10,'$'",
     18},  // "ДЕЛЕНИЕ НА НОЛЬ"
};

// A checked program's bounds record of an array: the lower bound, the
// highest index minus the lower bound, whether indexes show with a sign
// (words), then the name and "[" ended by "$".
constexpr int BoundsRecordBytes(std::size_t name_size) {
  return 6 + static_cast<int>(name_size) + 2;
}

template <std::size_t N>
constexpr int CellBytes(const RuntimeCell (&cells)[N]) {
  int bytes = 0;
  for (const RuntimeCell& cell : cells) bytes += cell.bytes;
  return bytes;
}

}  // namespace tc
