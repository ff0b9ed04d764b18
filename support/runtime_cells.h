// The data cells the generated program's runtime keeps in its data segment,
// after the variables and the literals: the text cells always, the graphics
// cells when the program switches to graphics. Pass 3 writes them; pass 2
// counts their bytes for the data segment's limit.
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

template <std::size_t N>
constexpr int CellBytes(const RuntimeCell (&cells)[N]) {
  int bytes = 0;
  for (const RuntimeCell& cell : cells) bytes += cell.bytes;
  return bytes;
}

}  // namespace tc
