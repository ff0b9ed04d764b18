/*
 * Keeps the emulated BIOS screen inside the machine's own memory: characters and attributes go to
 * the text memory, and in mode 13h the same characters are also drawn into the frame buffer.
 * Teletype takes console output and passes it through PutChar and NewLine to ScrollUp, which moves
 * the text cells and, in graphics mode, the matching picture rows. The object itself holds the
 * mode and eight page cursors, of which console output uses the one of page 0. ScreenText reads
 * the result back from the text memory.
 */
#include "video.hpp"

#include <algorithm>
#include <cstring>

#include "font.hpp"

namespace dosrun {
namespace {

bool TextMode(uint8_t mode) { return mode <= 3 || mode == 7; }

constexpr uint32_t kTextBytes = 0x8000;  // the colour text memory, B800:0000 to B800:7FFF

}  // namespace

Video::Video(uint8_t* memory) : memory_(memory) {}

void Video::Reset() {
  mode_ = 3;
  std::fill(std::begin(row_), std::end(row_), uint8_t{0});
  std::fill(std::begin(column_), std::end(column_), uint8_t{0});
  ClearText();
}

void Video::ClearText() {
  for (uint32_t at = 0; at < kTextBytes; at += 2) {
    memory_[kTextBase + at] = ' ';
    memory_[kTextBase + at + 1] = 0x07;
  }
}

bool Video::SetMode(uint8_t al) {
  const uint8_t mode = al & 0x7F;
  const bool keep = (al & 0x80) != 0;
  // Another mode is refused before anything changes, so the old mode, cursors and contents stay.
  if (!TextMode(mode) && mode != 0x13) return false;
  mode_ = mode;
  std::fill(std::begin(row_), std::end(row_), uint8_t{0});
  std::fill(std::begin(column_), std::end(column_), uint8_t{0});
  // The cursors have gone home by here even when the contents stay, as with 0x83, which is mode 3
  // with bit 7 set.
  if (keep) return true;
  ClearText();
  if (mode == 0x13) std::memset(memory_ + kFrameBase, 0, kFrameBytes);
  return true;
}

uint8_t Video::ColumnsOfMode() const { return (mode_ == 2 || mode_ == 3 || mode_ == 7) ? 80 : 40; }

void Video::SetCursor(uint8_t page, uint8_t row, uint8_t column) {
  // The mask folds the page number into the eight entries: page 9 sets the cursor of page 1.
  row_[page & 7] = row;
  column_[page & 7] = column;
}

void Video::ScrollUp(uint8_t lines, uint8_t attribute, uint8_t top, uint8_t left, uint8_t bottom,
                     uint8_t right) {
  const int b = std::min<int>(bottom, kRows - 1);
  const int r = std::min<int>(right, Columns() - 1);
  // A window wholly off the screen is empty after the cut: top 30 gives b = 24, and the height
  // below would be negative.
  if (top > b || left > r) return;
  const int height = b - top + 1;
  // With the shift equal to the height no row is left to move, only rows to blank: rows 5 to 9
  // scrolled by 7 give a shift of 5.
  const int shift = (lines == 0 || lines >= height) ? height : lines;
  ScrollCells(shift, attribute, top, left, b, r);
  if (Graphics()) ScrollPicture(shift, attribute, top, left, b, r);
}

void Video::ScrollCells(int lines, uint8_t attribute, int top, int left, int bottom, int right) {
  if (left == 0 && right == Columns() - 1) {
    // Whole rows lie one after another: one move, then the blank rows. A
    // program that prints line ends at the bottom row scrolls once per byte.
    const size_t row_bytes = static_cast<size_t>(Columns()) * 2;
    // Scrolling rows 0 to 24 by 1 keeps 24 rows, 3840 bytes at 80 columns; source and target
    // overlap, hence memmove.
    const int kept = bottom - top + 1 - lines;
    if (kept > 0) {
      std::memmove(Cell(top, 0), Cell(top + lines, 0), static_cast<size_t>(kept) * row_bytes);
    }
    for (int row = std::max(top, bottom - lines + 1); row <= bottom; ++row) {
      for (int c = 0; c <= right; ++c) {
        Cell(row, c)[0] = ' ';
        Cell(row, c)[1] = attribute;
      }
    }
    return;
  }
  // Going from the top down, each source row is read before it is overwritten itself.
  for (int row = top; row <= bottom; ++row) {
    const int from = row + lines;
    for (int c = left; c <= right; ++c) {
      uint8_t* cell = Cell(row, c);
      if (from <= bottom) {
        cell[0] = Cell(from, c)[0];
        cell[1] = Cell(from, c)[1];
      } else {
        cell[0] = ' ';
        cell[1] = attribute;
      }
    }
  }
}

void Video::ScrollPicture(int lines, uint8_t colour, int top, int left, int bottom, int right) {
  const int x0 = left * kCell;
  const int width = (right - left + 1) * kCell;
  for (int y = top * kCell; y < (bottom + 1) * kCell; ++y) {
    const int from = y + lines * kCell;
    uint8_t* line = &Pixel(x0, y);
    if (from < (bottom + 1) * kCell) {
      std::memmove(line, &Pixel(x0, from), static_cast<size_t>(width));
    } else {
      std::memset(line, colour, static_cast<size_t>(width));
    }
  }
}

void Video::WritePixel(uint16_t x, uint16_t y, uint8_t colour) {
  if (!Graphics()) return;
  Pixel(x, y) = colour;
}

uint8_t Video::ReadPixel(uint16_t x, uint16_t y) const {
  if (!Graphics()) return 0;
  return Pixel(x, y);
}

void Video::NewLine() {
  if (row_[0] + 1 == kRows) {
    // In 40-column modes ScrollUp cuts this right edge from 79 to 39.
    ScrollUp(1, Graphics() ? 0x00 : 0x07, 0, 0, kRows - 1, kColumns - 1);
  } else {
    ++row_[0];
  }
}

void Video::DrawGlyph(int row, int column, uint8_t ch) {
  const uint8_t* glyph = Font8x8().Glyph(ch);
  for (int line = 0; line < kCell; ++line) {
    for (int bit = 0; bit < kCell; ++bit) {
      // Bit 7 is the leftmost pixel, so a glyph row of 0xC0 sets the first two; clear bits are
      // painted 0 and erase what was there.
      const bool set = (glyph[line] & (0x80 >> bit)) != 0;
      Pixel(column * kCell + bit, row * kCell + line) = set ? kTextColour : 0;
    }
  }
}

void Video::PutChar(uint8_t ch) {
  // The cell keeps the attribute it had.
  Cell(row_[0], column_[0])[0] = ch;
  if (Graphics()) DrawGlyph(row_[0], column_[0], ch);
  // As the BIOS, only the step onto the column just past the screen wraps: a
  // cursor placed farther out goes on along the text memory.
  if (++column_[0] == Columns()) {
    column_[0] = 0;
    NewLine();
  }
}

void Video::Teletype(uint8_t ch) {
  switch (ch) {
    case 7:
      return;
    case 8:
      if (column_[0] > 0) --column_[0];
      return;
    case 10:
      NewLine();
      return;
    case 13:
      column_[0] = 0;
      return;
    default:
      PutChar(ch);
      return;
  }
}

std::string Video::ScreenText() const {
  std::string text;
  size_t keep = 0;  // length of the text up to the last non-empty line
  for (int r = 0; r < kRows; ++r) {
    std::string line;
    for (int c = 0; c < Columns(); ++c) {
      const uint8_t ch = CharAt(r, c);
      line.push_back(ch == 0 ? ' ' : static_cast<char>(ch));
    }
    // For a blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole line is
    // erased.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line;
    text += '\n';
    if (!line.empty()) keep = text.size();
  }
  text.resize(keep);
  return text;
}

}  // namespace dosrun
