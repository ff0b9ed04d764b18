// The 8x16 character cells of the window's text screen: the glyphs of a
// CP866 console font, turned into a table when dosrun is built.
#pragma once

#include <cstdint>

namespace dosrun {

// The 16 rows of the glyph of `ch`, top first; bit 7 is the leftmost pixel.
const uint8_t* Glyph8x16(uint8_t ch);

}  // namespace dosrun
