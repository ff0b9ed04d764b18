// The screen as the BIOS video services see it: a text screen of 25 rows of
// 80 or 40 columns kept in the text memory at B800:0000 (character and
// attribute per cell, row after row) with one cursor, and the 320x200 frame
// buffer of mode 13h at A000:0000.
//
// Both live in the emulated memory, so a program that writes video memory
// directly changes the same cells. In mode 13h the BIOS draws the text into
// the picture in 8x8 cells, 40 columns by 25 rows; the text screen keeps
// getting the same characters, so it tells what the picture reads. Setting a
// mode clears the text screen; mode 13h clears the frame buffer too, while a
// text mode leaves it as it was drawn, so the picture of a program that
// returns to text mode can still be saved.
#pragma once

#include <cstdint>
#include <string>

namespace dosrun {

class Video {
 public:
  static constexpr int kColumns = 80;  // of the widest text screen; see Columns()
  static constexpr int kRows = 25;
  static constexpr int kCell = 8;  // pixels per side of a character cell in mode 13h
  // The colour of DOS's console text in mode 13h: white, as DOSBox shows it.
  static constexpr uint8_t kTextColour = 15;
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 200;
  static constexpr uint32_t kFrameBytes = 0x10000;  // the whole window at A000:0000
  static constexpr uint32_t kTextBase = 0xB8000;
  static constexpr uint32_t kFrameBase = 0xA0000;

  // `memory` is the emulated address space, at least up to 0xC0000.
  explicit Video(uint8_t* memory);

  // The state at power-on: mode 3, blank screen, cursor at the top left.
  void Reset();

  // INT 10h AH=00h. Modes 0 to 3 and 7 are text modes, 13h the graphics mode;
  // bit 7 of `al` keeps the screen contents. Returns false for other modes.
  bool SetMode(uint8_t al);
  uint8_t Mode() const { return mode_; }
  uint8_t ColumnsOfMode() const;  // what INT 10h AH=0Fh reports in AH
  // The columns of the text screen: 40 in modes 0, 1 and 13h, else 80.
  int Columns() const { return ColumnsOfMode(); }
  bool Graphics() const { return mode_ == 0x13; }

  // INT 10h AH=02h. Only page 0 is shown; other pages keep their own cursor.
  // A row or column past the screen is kept as it is: the next character
  // lands at offset row*Columns()+column, as on a PC.
  void SetCursor(uint8_t page, uint8_t row, uint8_t column);
  uint8_t CursorRow() const { return row_[0]; }
  uint8_t CursorColumn() const { return column_[0]; }

  // INT 10h AH=06h: scroll the window up by `lines` (0 blanks it) and fill
  // the freed rows with blanks of attribute `attribute`; in mode 13h the
  // window's cells of the picture move too and the freed ones get the colour
  // `attribute`. The window is cut to the screen.
  void ScrollUp(uint8_t lines, uint8_t attribute, uint8_t top, uint8_t left, uint8_t bottom,
                uint8_t right);

  // INT 10h AH=0Ch and AH=0Dh in mode 13h: the pixel at the linear offset
  // y*320+x of the 64 KiB window, as a VGA BIOS computes it, so a column of
  // 320 or more lands on the following rows. In text modes a write does
  // nothing and a read gives 0.
  void WritePixel(uint16_t x, uint16_t y, uint8_t colour);
  uint8_t ReadPixel(uint16_t x, uint16_t y) const;

  // Console output of one character, as DOS writes it through the BIOS
  // teletype: CR, LF, backspace and bell are handled, everything else is put
  // at the cursor (in mode 13h also drawn in kTextColour on black) and the
  // cursor moves on, to the next row after the last column; a line feed
  // from the last row scrolls the screen up (the picture's new row black).
  // Wrapping and scrolling look for the last column and row exactly, so a
  // cursor set beyond them goes on along the memory, as on a PC.
  void Teletype(uint8_t ch);

  // The text screen: 25 lines of Columns() characters, trailing blanks
  // removed, trailing empty lines dropped, each line ended by "\n"; bytes as
  // stored (CP866).
  std::string ScreenText() const;
  // One cell of the text screen, 0 <= row < kRows, 0 <= column < Columns().
  uint8_t CharAt(int row, int column) const { return Cell(row, column)[0]; }
  uint8_t AttributeAt(int row, int column) const { return Cell(row, column)[1]; }

  const uint8_t* Frame() const { return memory_ + kFrameBase; }

 private:
  uint8_t* Cell(int row, int column) const {
    return memory_ + kTextBase + static_cast<uint16_t>((row * Columns() + column) * 2);
  }
  void ClearText();
  void NewLine();
  void PutChar(uint8_t ch);
  void DrawGlyph(int row, int column, uint8_t ch);
  void ScrollCells(int lines, uint8_t attribute, int top, int left, int bottom, int right);
  void ScrollPicture(int lines, uint8_t colour, int top, int left, int bottom, int right);
  uint8_t& Pixel(int x, int y) const {
    return memory_[kFrameBase + static_cast<uint16_t>(y * kWidth + x)];
  }

  uint8_t* memory_;
  uint8_t mode_ = 3;
  uint8_t row_[8] = {};
  uint8_t column_[8] = {};
};

}  // namespace dosrun
