/*
 * Draws the emulated screen into RGB images and scales them to the window's size. DrawScreen picks
 * the source by video mode, either the graphics frame or the text cells drawn with the font, and
 * passes it to Resample. That function copies pixels when both sides grow by whole factors and
 * otherwise averages by covered area, using the weights from TapsOf. Images are passed on as
 * values, so no state is kept between calls.
 */
#include "screen_image.hpp"

#include <cstdio>
#include <memory>

#include "font.hpp"
#include "picture.hpp"

namespace dosrun {
namespace {

// These must match the font: a glyph is read as 16 bytes, one per scan line, with one bit per
// pixel.
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;

// One source pixel that a target pixel covers, and how much of it.
struct Tap {
  int index;
  int weight;  // the covered length, in units where a target pixel is `source` long
};

// Target pixel t covers [t*source, (t+1)*source) and source pixel i covers
// [i*target, (i+1)*target), so the weights of one target pixel add up to `source`.
std::vector<std::vector<Tap>> TapsOf(int source, int target) {
  // Working in units of 1/target of a source pixel keeps everything in integers. From 2 pixels to
  // 3, target pixel 1 covers [2, 4), which takes weight 1 from source pixel 0, [0, 3), and weight
  // 1 from source pixel 1, [3, 6).
  std::vector<std::vector<Tap>> taps(static_cast<size_t>(target));
  for (int t = 0; t < target; ++t) {
    const long begin = static_cast<long>(t) * source;
    const long end = begin + source;
    for (long i = begin / target; i * target < end; ++i) {
      const long lo = std::max(begin, i * target);
      const long hi = std::min(end, (i + 1) * target);
      if (hi > lo)
        taps[static_cast<size_t>(t)].push_back({static_cast<int>(i), static_cast<int>(hi - lo)});
    }
  }
  return taps;
}

// The buffer must already have its full size, and x and y must lie inside the image, as no bounds
// are checked.
void PutPixel(RgbImage& image, int x, int y, const Rgb& c) {
  uint8_t* p = &image.rgb[(static_cast<size_t>(y) * image.width + x) * 3];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
}

}  // namespace

RgbImage Resample(const RgbImage& image, int width, int height) {
  RgbImage out{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 3)};
  // The graphics screen goes this way, 320x200 to 960x600 with both factors 3. A 40-column text
  // screen does not: its width grows 3 times, but 400 lines to 600 is no whole factor. The source
  // must not be empty, since its sides are divisors here.
  if (width % image.width == 0 && height % image.height == 0) {
    const int sx = width / image.width;
    const int sy = height / image.height;
    for (int y = 0; y < height; ++y) {
      const uint8_t* row = &image.rgb[static_cast<size_t>(y / sy) * image.width * 3];
      uint8_t* to = &out.rgb[static_cast<size_t>(y) * width * 3];
      for (int x = 0; x < width; ++x) {
        const uint8_t* from = row + (x / sx) * 3;
        to[x * 3] = from[0];
        to[x * 3 + 1] = from[1];
        to[x * 3 + 2] = from[2];
      }
    }
    return out;
  }
  const auto across = TapsOf(image.width, width);
  const auto down = TapsOf(image.height, height);
  // The weights across add up to the source width and those down to its height, so this product is
  // the total weight of every target pixel.
  const long whole = static_cast<long>(image.width) * image.height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      long sum[3] = {0, 0, 0};
      for (const Tap& v : down[static_cast<size_t>(y)]) {
        for (const Tap& h : across[static_cast<size_t>(x)]) {
          const uint8_t* p = &image.rgb[(static_cast<size_t>(v.index) * image.width + h.index) * 3];
          const long w = static_cast<long>(v.weight) * h.weight;
          for (int k = 0; k < 3; ++k) sum[k] += p[k] * w;
        }
      }
      uint8_t* to = &out.rgb[(static_cast<size_t>(y) * width + x) * 3];
      // Adding half the total rounds to the nearest value: a pixel lying half on 255 and half on 0
      // becomes 128.
      for (int k = 0; k < 3; ++k) to[k] = static_cast<uint8_t>((sum[k] + whole / 2) / whole);
    }
  }
  return out;
}

RgbImage DrawTextScreen(const Video& video, const uint8_t* memory, bool cursor) {
  const int columns = video.ColumnsOfMode();
  RgbImage image{columns * kCellWidth, Video::kRows * kCellHeight, {}};
  image.rgb.resize(static_cast<size_t>(image.width) * image.height * 3);
  const auto& palette = DefaultPalette();
  const uint8_t* cells = memory + Video::kTextBase;
  for (int row = 0; row < Video::kRows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // A cell takes two bytes, the character and then its attribute.
      const uint8_t* cell = cells + (row * columns + column) * 2;
      const uint8_t* glyph = Font8x16().Glyph(cell[0]);
      const Rgb& fg = palette[cell[1] & 0x0F];
      // Bit 7 of the attribute is masked off, so 0x1E and 0x9E both give colour 14 on colour 1.
      const Rgb& bg = palette[(cell[1] >> 4) & 0x07];
      const bool here = cursor && row == video.CursorRow() && column == video.CursorColumn();
      for (int y = 0; y < kCellHeight; ++y) {
        // Scan lines count from 0 at the top of the cell. The cursor takes the cell's foreground
        // colour across its full width.
        const bool line = here && (y == 13 || y == 14);
        for (int x = 0; x < kCellWidth; ++x) {
          // The highest bit of a glyph byte is the leftmost pixel.
          const bool on = line || (glyph[y] & (0x80 >> x)) != 0;
          PutPixel(image, column * kCellWidth + x, row * kCellHeight + y, on ? fg : bg);
        }
      }
    }
  }
  return image;
}

RgbImage FrameImage(const uint8_t* frame) {
  RgbImage picture{Video::kWidth, Video::kHeight, {}};
  picture.rgb.resize(static_cast<size_t>(Video::kWidth) * Video::kHeight * 3);
  const auto& palette = DefaultPalette();
  for (int y = 0; y < Video::kHeight; ++y) {
    for (int x = 0; x < Video::kWidth; ++x) {
      PutPixel(picture, x, y, palette[frame[y * Video::kWidth + x]]);
    }
  }
  return picture;
}

RgbImage DrawScreen(const Video& video, const uint8_t* memory, bool cursor) {
  // The cursor flag has an effect only in text mode.
  const RgbImage source = video.Graphics() ? FrameImage(memory + Video::kFrameBase)
                                           : DrawTextScreen(video, memory, cursor);
  return Resample(source, kScreenImageWidth, kScreenImageHeight);
}

bool WriteRgbPng(const std::string& path, const RgbImage& image, std::string& error) {
  // The pixels are lent, not copied, so the image must hold width * height * 3 bytes until the
  // call returns.
  return WritePngFile(path, {image.width, image.height, PngPixels::kRgb, image.rgb.data()}, error);
}

}  // namespace dosrun
