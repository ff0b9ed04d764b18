#include "video.hpp"

#include <algorithm>
#include <cstring>

namespace dosrun {
namespace {

bool TextMode(uint8_t mode) { return mode <= 3 || mode == 7; }

}  // namespace

Video::Video(uint8_t* memory) : memory_(memory) {}

void Video::Reset() {
  mode_ = 3;
  std::fill(std::begin(row_), std::end(row_), uint8_t{0});
  std::fill(std::begin(column_), std::end(column_), uint8_t{0});
  ClearText();
}

void Video::ClearText() {
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      Cell(r, c)[0] = ' ';
      Cell(r, c)[1] = 0x07;
    }
  }
}

bool Video::SetMode(uint8_t al) {
  const uint8_t mode = al & 0x7F;
  const bool keep = (al & 0x80) != 0;
  if (!TextMode(mode) && mode != 0x13) return false;
  mode_ = mode;
  std::fill(std::begin(row_), std::end(row_), uint8_t{0});
  std::fill(std::begin(column_), std::end(column_), uint8_t{0});
  if (keep) return true;
  if (mode == 0x13) {
    std::memset(memory_ + kFrameBase, 0, kFrameBytes);
  } else {
    ClearText();
  }
  return true;
}

uint8_t Video::ColumnsOfMode() const { return (mode_ == 2 || mode_ == 3 || mode_ == 7) ? 80 : 40; }

void Video::SetCursor(uint8_t page, uint8_t row, uint8_t column) {
  row_[page & 7] = row;
  column_[page & 7] = column;
}

void Video::ScrollUp(uint8_t lines, uint8_t attribute, uint8_t top, uint8_t left, uint8_t bottom,
                     uint8_t right) {
  const int t = top;
  const int l = left;
  const int b = std::min<int>(bottom, kRows - 1);
  const int r = std::min<int>(right, kColumns - 1);
  if (t > b || l > r) return;
  const int height = b - t + 1;
  const int shift = (lines == 0 || lines >= height) ? height : lines;
  if (l == 0 && r == kColumns - 1) {
    // Whole rows lie one after another: one move, then the blank rows. A
    // program that prints line ends at the bottom row scrolls once per byte.
    const size_t row_bytes = kColumns * 2;
    std::memmove(Cell(t, 0), Cell(t + shift, 0), static_cast<size_t>(height - shift) * row_bytes);
    for (int row = b - shift + 1; row <= b; ++row) {
      for (int c = 0; c < kColumns; ++c) {
        Cell(row, c)[0] = ' ';
        Cell(row, c)[1] = attribute;
      }
    }
    return;
  }
  for (int row = t; row <= b; ++row) {
    const int from = row + shift;
    for (int c = l; c <= r; ++c) {
      if (from <= b) {
        Cell(row, c)[0] = Cell(from, c)[0];
        Cell(row, c)[1] = Cell(from, c)[1];
      } else {
        Cell(row, c)[0] = ' ';
        Cell(row, c)[1] = attribute;
      }
    }
  }
}

void Video::WritePixel(uint16_t x, uint16_t y, uint8_t colour) {
  if (!Graphics()) return;
  const uint16_t offset = static_cast<uint16_t>(y * kWidth + x);
  memory_[kFrameBase + offset] = colour;
}

uint8_t Video::ReadPixel(uint16_t x, uint16_t y) const {
  if (!Graphics()) return 0;
  const uint16_t offset = static_cast<uint16_t>(y * kWidth + x);
  return memory_[kFrameBase + offset];
}

void Video::NewLine() {
  if (row_[0] + 1 >= kRows) {
    ScrollUp(1, 0x07, 0, 0, kRows - 1, kColumns - 1);
    row_[0] = kRows - 1;
  } else {
    ++row_[0];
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
      break;
  }
  if (column_[0] >= kColumns) {
    column_[0] = 0;
    NewLine();
  }
  if (row_[0] >= kRows) row_[0] = kRows - 1;  // a cursor placed below the screen
  Cell(row_[0], column_[0])[0] = ch;
  ++column_[0];
  if (column_[0] >= kColumns) {
    column_[0] = 0;
    NewLine();
  }
}

std::string Video::ScreenText() const {
  std::string text;
  size_t keep = 0;  // length of the text up to the last non-empty line
  for (int r = 0; r < kRows; ++r) {
    std::string line;
    for (int c = 0; c < kColumns; ++c) {
      const uint8_t ch = Cell(r, c)[0];
      line.push_back(ch == 0 ? ' ' : static_cast<char>(ch));
    }
    line.erase(line.find_last_not_of(' ') + 1);
    text += line;
    text += '\n';
    if (!line.empty()) keep = text.size();
  }
  text.resize(keep);
  return text;
}

}  // namespace dosrun
