// The CP866 character glyphs that dosrun draws: the 8x8 cells the video BIOS
// uses for text in graphics mode 13h, and the 8x16 cells of the VGA text
// modes. Both tables are made at build time from console fonts of Debian's
// console-data package (see fonts/psf_to_cpp.py and the README).
#pragma once

#include <cstdint>

namespace dosrun {

struct Font {
  static constexpr int kWidth = 8;  // pixels; bit 7 of a row is its leftmost pixel
  int height;                       // pixel rows of a glyph
  const uint8_t* rows;              // 256 glyphs of `height` rows, in code order

  const uint8_t* Glyph(uint8_t ch) const { return rows + ch * height; }
};

const Font& Font8x8();
const Font& Font8x16();

}  // namespace dosrun
