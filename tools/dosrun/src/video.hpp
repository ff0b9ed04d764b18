// The screen as the BIOS video services see it: an 80x25 text screen kept in
// the text memory at B800:0000 (character and attribute per cell) with one
// cursor, and the 320x200 frame buffer of mode 13h at A000:0000.
//
// Both live in the emulated memory, so a program that writes video memory
// directly changes the same cells. The two are kept apart: switching to a text
// mode clears the text screen but leaves the frame buffer as it was drawn, so
// the picture of a program that returns to text mode can still be saved.
#pragma once

#include <cstdint>
#include <string>

namespace dosrun {

class Video {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;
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
  bool Graphics() const { return mode_ == 0x13; }

  // INT 10h AH=02h. Only page 0 is shown; other pages keep their own cursor.
  void SetCursor(uint8_t page, uint8_t row, uint8_t column);
  uint8_t CursorRow() const { return row_[0]; }
  uint8_t CursorColumn() const { return column_[0]; }

  // INT 10h AH=06h: scroll the window up by `lines` (0 blanks it) and fill
  // the freed rows with blanks of attribute `attribute`.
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
  // at the cursor; the screen scrolls at its bottom.
  void Teletype(uint8_t ch);

  // The text screen: 25 lines, trailing blanks removed, trailing empty lines
  // dropped, each line ended by "\n"; bytes as stored (CP866).
  std::string ScreenText() const;

  const uint8_t* Frame() const { return memory_ + kFrameBase; }

 private:
  uint8_t* Cell(int row, int column) const {
    return memory_ + kTextBase + static_cast<uint32_t>((row * kColumns + column) * 2);
  }
  void ClearText();
  void NewLine();

  uint8_t* memory_;
  uint8_t mode_ = 3;
  uint8_t row_[8] = {};
  uint8_t column_[8] = {};
};

}  // namespace dosrun
