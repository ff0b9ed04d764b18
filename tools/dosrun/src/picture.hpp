// What the runner makes of the mode 13h frame buffer: the default VGA
// palette, a PNG file and a plain list of the coloured pixels.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace dosrun {

struct Rgb {
  uint8_t r, g, b;
};

// The 256 colours a VGA card starts mode 13h with, as 8-bit components.
const std::array<Rgb, 256>& DefaultPalette();

// Pixels for a PNG file: rows one after another, a byte per pixel (an index
// into DefaultPalette) or three (red, green, blue).
struct PngPixels {
  enum Colours { kPalette, kRgb };
  int width;
  int height;
  Colours colours;
  const uint8_t* pixels;
};

// Writes the pixels as an 8-bit PNG file; false, with `error` set, when the
// file cannot be written.
bool WritePngFile(const std::string& path, const PngPixels& image, std::string& error);

// Writes the 320x200 visible part of `frame` as an 8-bit palette PNG.
bool WritePng(const std::string& path, const uint8_t* frame, std::string& error);

// One line "x y colour" for every byte of the 64 KiB window that is not 0,
// in address order; offsets past the visible 64000 bytes give rows 200 to 204.
std::string PixelList(const uint8_t* frame);

}  // namespace dosrun
