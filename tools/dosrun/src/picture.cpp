/*
 * Builds the 256-colour palette and turns pixels into PNG files or a text list. The palette is
 * computed once and shared: the PNG writer stores it in indexed files, and callers can look
 * colours up in it. WritePng only wraps a frame buffer as an indexed image and passes it to
 * WritePngFile, which does all the work with libpng.
 */
#include "picture.hpp"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "video.hpp"

namespace dosrun {
namespace {

// The card's DAC holds 6-bit components; scale them to 8 bits.
uint8_t Scale(int six_bit) { return static_cast<uint8_t>((six_bit * 255 + 31) / 63); }

// Entries are appended in index order through put, so the order of the loops below decides which
// colour gets which number.
std::array<Rgb, 256> BuildPalette() {
  std::array<Rgb, 256> p{};
  int n = 0;
  auto put = [&](int r, int g, int b) {
    p[static_cast<size_t>(n++)] = {Scale(r), Scale(g), Scale(b)};
  };
  // 0-15: the sixteen text colours.
  for (int i = 0; i < 16; ++i) {
    // Bit 3 of the index brightens all three components by 21. Colour 6 has red 42, green lowered
    // from 42 to 21 and blue 0, which scales to 170, 85, 0.
    const int hi = (i & 8) ? 21 : 0;
    int r = ((i & 4) ? 42 : 0) + hi;
    int g = ((i & 2) ? 42 : 0) + hi;
    const int b = ((i & 1) ? 42 : 0) + hi;
    if (i == 6) g = 21;  // brown, not dark yellow
    put(r, g, b);
  }
  // 16-31: a grey ramp.
  for (int v : {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63}) put(v, v, v);
  // 32-247: three brightnesses, each with three saturations of a 24-step
  // hue circle that runs blue, magenta, red, yellow, green, cyan.
  const int levels[3][3][5] = {
      {{0, 16, 31, 47, 63}, {31, 39, 47, 55, 63}, {45, 49, 54, 58, 63}},
      {{0, 7, 14, 21, 28}, {14, 17, 21, 24, 28}, {20, 22, 24, 26, 28}},
      {{0, 4, 8, 12, 16}, {8, 10, 12, 14, 16}, {11, 12, 13, 15, 16}},
  };
  for (const auto& brightness : levels) {
    // Each of the nine rows of levels fills 24 entries, 216 in all, so the circles end at entry
    // 247. The rising runs use s[0] to s[3] and the falling ones s[4] to s[1], so no corner of the
    // circle is put twice.
    for (const auto& s : brightness) {
      const int lo = s[0];
      const int hi = s[4];
      for (int k = 0; k < 4; ++k) put(s[k], lo, hi);  // blue to magenta
      for (int k = 4; k > 0; --k) put(hi, lo, s[k]);  // magenta to red
      for (int k = 0; k < 4; ++k) put(hi, s[k], lo);  // red to yellow
      for (int k = 4; k > 0; --k) put(s[k], hi, lo);  // yellow to green
      for (int k = 0; k < 4; ++k) put(lo, hi, s[k]);  // green to cyan
      for (int k = 4; k > 0; --k) put(lo, s[k], hi);  // cyan to blue
    }
  }
  // 248-255 stay black.
  return p;
}

}  // namespace

const std::array<Rgb, 256>& DefaultPalette() {
  static const std::array<Rgb, 256> palette = BuildPalette();
  return palette;
}

bool WritePngFile(const std::string& path, const PngPixels& image, std::string& error) {
  // The smart pointer closes the file on every return below, including the error returns.
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) {
    error = "cannot create " + path;
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    // Also covers the case where only the write struct was created.
    png_destroy_write_struct(&png, nullptr);
    error = "libpng could not start";
    return false;
  }
  const bool rgb = image.colours == PngPixels::kRgb;
  const size_t row_bytes = static_cast<size_t>(image.width) * (rgb ? 3 : 1);
  // The palette copy and the row pointers are built before setjmp, so a jump back from libpng does
  // not skip the destructor of a vector made after it.
  std::vector<png_color> colours;
  for (const Rgb& c : DefaultPalette()) colours.push_back({c.r, c.g, c.b});
  std::vector<png_bytep> rows;
  for (int y = 0; y < image.height; ++y) {
    rows.push_back(const_cast<png_bytep>(image.pixels + static_cast<size_t>(y) * row_bytes));
  }
  // An error in the libpng calls below jumps back to this point with a nonzero value, so cleanup
  // for all of them is here.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    error = "writing " + path + " failed";
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
               static_cast<png_uint_32>(image.height), 8,
               rgb ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!rgb) png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
  png_set_rows(png, info, rows.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  // Forces out what stdio still buffers, so that a write error at this stage is reported rather
  // than lost in the close.
  if (std::fflush(file.get()) != 0) {
    error = "writing " + path + " failed";
    return false;
  }
  return true;
}

bool WritePng(const std::string& path, const uint8_t* frame, std::string& error) {
  return WritePngFile(path, {Video::kWidth, Video::kHeight, PngPixels::kPalette, frame}, error);
}

std::string PixelList(const uint8_t* frame) {
  std::string list;
  // The longest line has three numbers of up to three digits, two spaces and a line end, which is
  // 12 characters and the terminator.
  char line[24];
  // Runs over the whole window, not just the visible part: offset 64000 is listed as column 0, row
  // 200.
  for (uint32_t offset = 0; offset < Video::kFrameBytes; ++offset) {
    if (frame[offset] == 0) continue;
    const int n = std::snprintf(line, sizeof line, "%u %u %u\n", offset % Video::kWidth,
                                offset / Video::kWidth, static_cast<unsigned>(frame[offset]));
    list.append(line, static_cast<size_t>(n));
  }
  return list;
}

}  // namespace dosrun
