// What a PC's monitor shows, as a picture for the window: the 320x200
// graphics screen or the text screen drawn with the 8x16 font, both on the
// same 960x600 pixels (graphics pixels 3x3, square; text cells 12x24).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "video.hpp"

namespace dosrun {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // width*height*3 bytes, rows top first
};

constexpr int kScreenImageWidth = Video::kWidth * 3;
constexpr int kScreenImageHeight = Video::kHeight * 3;

// The visible 320x200 pixels of the mode 13h frame buffer in the default palette.
RgbImage FrameImage(const uint8_t* frame);

// The text screen as the card draws it: cells of 8x16 pixels (so 640x400 or
// 320x400), colours from the attributes (low nibble foreground, bits 4-6
// background), the cursor as a line over scan lines 13 and 14 when `cursor`.
RgbImage DrawTextScreen(const Video& video, const uint8_t* memory, bool cursor);

// The screen of the current mode at 960x600: each graphics pixel 3x3, the
// text screen resampled by area (1.5 times, or 3 by 1.5 in 40 columns).
RgbImage DrawScreen(const Video& video, const uint8_t* memory, bool cursor);

// `image` shrunk or grown to `width` x `height`: each target pixel is the
// average of the source area it covers, so whole multiples copy pixels.
RgbImage Resample(const RgbImage& image, int width, int height);

bool WriteRgbPng(const std::string& path, const RgbImage& image, std::string& error);

}  // namespace dosrun
