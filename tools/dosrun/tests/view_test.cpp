// Tests of what shows the screen while a program runs: the pulse and the
// ending of a run from outside, the keys of a raw terminal, CP866 on a UTF-8
// terminal, and the pictures the window draws.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "cp866.hpp"
#include "font.hpp"
#include "machine.hpp"
#include "picture.hpp"
#include "screen_image.hpp"
#include "terminal_view.hpp"
#include "video.hpp"

namespace dosrun {
namespace {

using Bytes = std::vector<uint8_t>;

// A program of raw code at CS:0 with a stack of 256 bytes after it.
MzImage Program(Bytes code) {
  MzImage image;
  image.module = std::move(code);
  image.module.resize((image.module.size() + 15) / 16 * 16);
  image.ss = static_cast<uint16_t>(image.module.size() / 16);
  image.sp = 0x100;
  image.module.resize(image.module.size() + 0x100);
  return image;
}

const Bytes kEndlessLoop = {0xEB, 0xFE};                        // jmp $
const Bytes kReadKeyThenExit = {0xB8, 0x01, 0x0C, 0xCD, 0x21,   // mov ax,0C01h / int 21h
                                0xB8, 0x00, 0x4C, 0xCD, 0x21};  // mov ax,4C00h / int 21h

TEST(Pulse, ComesWhileTheProgramLoopsAndCanEndTheRun) {
  TextKeys keys("");
  std::string output;
  Machine machine(keys, [&](const uint8_t* b, size_t n) { output.append(b, b + n); });
  std::string error;
  ASSERT_TRUE(machine.Load(Program(kEndlessLoop), error)) << error;
  int pulses = 0;
  machine.SetPulse([&] {
    if (++pulses == 3) machine.Cancel("stopped by Ctrl-C");
  });
  const Outcome outcome = machine.Run(Limits{});
  EXPECT_EQ(pulses, 3);
  EXPECT_EQ(outcome.stop, Stop::kInterrupted);
  EXPECT_EQ(outcome.message, "stopped by Ctrl-C");
  EXPECT_EQ(ExitCodeOf(outcome.stop, 0), 130);
}

// A loop that pushes, loads, adds and stores as compiled FOR loops do, with
// its variables and stack on a page of their own; at the end the exit code
// is 0 when the stack pointer is back where it started and the counter holds
// the number of passes. The pulses come every millisecond: each stops the
// emulator somewhere in the loop, and the run must go on exactly from there.
TEST(Pulse, StopsBetweenInstructionsAndTheProgramGoesOnUnchanged) {
  const Bytes code = {
      0x8C, 0xD0,                          //        mov ax, ss
      0x8E, 0xD8,                          //        mov ds, ax
      0xBA, 0x28, 0x00,                    //        mov dx, 40
      0xB9, 0x00, 0x40,                    // outer: mov cx, 4000h
      0x51,                                // inner: push cx
      0xA1, 0x00, 0x00,                    //        mov ax, [0]
      0x50,                                //        push ax
      0xB8, 0x01, 0x00,                    //        mov ax, 1
      0x5B,                                //        pop bx
      0x01, 0xD8,                          //        add ax, bx
      0xA3, 0x00, 0x00,                    //        mov [0], ax
      0xFF, 0x06, 0x02, 0x00,              //        inc word [2]
      0x59,                                //        pop cx
      0xE2, 0xEB,                          //        loop inner
      0x4A,                                //        dec dx
      0x75, 0xE5,                          //        jnz outer
      0x31, 0xC0,                          //        xor ax, ax
      0x81, 0xFC, 0x00, 0x01,              //        cmp sp, 100h
      0x74, 0x02,                          //        je sp_ok
      0xB0, 0x01,                          //        mov al, 1
      0x81, 0x3E, 0x00, 0x00, 0x00, 0x00,  // sp_ok: cmp word [0], 0 (40 * 4000h wraps to 0)
      0x74, 0x02,                          //        je count_ok
      0xB0, 0x02,                          //        mov al, 2
      0xB4, 0x4C,                          // count_ok: mov ah, 4Ch
      0xCD, 0x21,                          //        int 21h
  };
  MzImage image = Program(code);
  image.ss = 0x100;  // 4 KB above the code: a page of its own
  image.min_alloc = 0x110;
  TextKeys keys("");
  Machine machine(keys, [](const uint8_t*, size_t) {});
  std::string error;
  ASSERT_TRUE(machine.Load(image, error)) << error;
  int pulses = 0;
  machine.SetPulse([&] { ++pulses; }, std::chrono::milliseconds(1));
  const Outcome outcome = machine.Run(Limits{});
  EXPECT_EQ(outcome.stop, Stop::kExited) << outcome.message;
  EXPECT_EQ(outcome.program_code, 0) << "1: the stack moved, 2: a pass was repeated or lost";
  EXPECT_GT(pulses, 20);
}

TEST(Pulse, NoneUnlessAsked) {
  TextKeys keys("");
  Machine machine(keys, [](const uint8_t*, size_t) {});
  std::string error;
  ASSERT_TRUE(machine.Load(Program(kEndlessLoop), error)) << error;
  Limits limits;
  limits.max_steps = 100000;
  EXPECT_EQ(machine.Run(limits).stop, Stop::kStepLimit);
}

// Keys whose reader ends the run while the program waits, as Ctrl-C or the
// closing of the window do.
class CancellingKeys : public KeySource {
 public:
  Machine* machine = nullptr;
  std::optional<uint8_t> Next() override {
    machine->Cancel("stopped: the window was closed");
    return std::nullopt;
  }
};

TEST(Pulse, EndingTheRunWhileAKeyIsAwaitedEchoesNothing) {
  CancellingKeys keys;
  std::string output;
  Machine machine(keys, [&](const uint8_t* b, size_t n) { output.append(b, b + n); });
  keys.machine = &machine;
  std::string error;
  ASSERT_TRUE(machine.Load(Program(kReadKeyThenExit), error)) << error;
  const Outcome outcome = machine.Run(Limits{});
  EXPECT_EQ(outcome.stop, Stop::kInterrupted);
  EXPECT_EQ(outcome.message, "stopped: the window was closed");
  EXPECT_EQ(output, "");
}

TEST(TerminalKeys, RawTerminalBytesBecomePcKeys) {
  struct Case {
    const char* name;
    std::vector<std::string> chunks;  // as successive reads deliver them
    Bytes keys;
    bool go_on;
  };
  const Case cases[] = {
      {"printable", {"a1 ~"}, {'a', '1', ' ', '~'}, true},
      {"Enter is CR; a LF after it is no second Enter", {"\r", "\n\r\n\n"}, {13, 13, 13}, true},
      {"Backspace sends DEL", {"\x7f"}, {8}, true},
      {"tab and other control keys stay", {"\t\x04"}, {9, 4}, true},
      {"cursor and function keys give nothing", {"\x1b[A\x1b[15~\x1bOPx"}, {'x'}, true},
      {"an escape sequence split between reads", {"\x1b[", "1;5", "Cy"}, {'y'}, true},
      {"Escape alone", {"\x1b"}, {27}, true},
      {"Alt and a key: Escape, then the key", {"\x1bq"}, {27, 'q'}, true},
      {"Cyrillic in UTF-8 becomes CP866",
       {"\xd0\x96\xd1\x83\xd0\xba \xd1\x91"},
       {0x86, 0xE3, 0xAA, ' ', 0xF1},
       true},
      {"a UTF-8 letter split between reads", {"\xd0", "\x96"}, {0x86}, true},
      {"signs CP866 has", {"\xe2\x94\x80\xc2\xb0"}, {0xC4, 0xF8}, true},
      {"characters CP866 lacks give nothing", {"\xe2\x82\xac\xc3\xa9z"}, {'z'}, true},
      {"a broken sequence: the next byte counts", {"\xd0z"}, {'z'}, true},
      {"Ctrl-C ends the run; the other keys still come",
       {"a\x03"
        "b"},
       {'a', 'b'},
       false},
  };
  for (const Case& c : cases) {
    TerminalKeyDecoder decoder;
    std::deque<uint8_t> keys;
    bool go_on = true;
    for (const std::string& chunk : c.chunks) {
      go_on =
          decoder.Feed(reinterpret_cast<const uint8_t*>(chunk.data()), chunk.size(), keys) && go_on;
    }
    EXPECT_EQ(Bytes(keys.begin(), keys.end()), c.keys) << c.name;
    EXPECT_EQ(go_on, c.go_on) << c.name;
  }
}

TEST(Cp866, GlyphsOfTheScreenAndTextOfTheStream) {
  EXPECT_EQ(Cp866Glyph(0x00), U' ');
  EXPECT_EQ(Cp866Glyph(0x01), U'\u263A');  // the smiling face of the video font
  EXPECT_EQ(Cp866Glyph('A'), U'A');
  EXPECT_EQ(Cp866Glyph(0x80), U'\u0410');  // А
  EXPECT_EQ(Cp866Glyph(0xC9), U'\u2554');  // ╔
  EXPECT_EQ(Cp866Glyph(0xF0), U'\u0401');  // Ё
  EXPECT_EQ(Cp866Glyph(0xFF), U'\u00A0');
  // Every letter and sign typed comes back as its own byte.
  for (int b = 0x20; b < 0x100; ++b) {
    if (b == 0x7F) continue;
    EXPECT_EQ(Cp866FromUnicode(Cp866Glyph(static_cast<uint8_t>(b))), b) << b;
  }
  EXPECT_EQ(Cp866FromUnicode(U'\u263A'), std::nullopt);  // typed, it is no control code
  const Bytes printed = {'O', 'K', 0x8F, 0xE0, 0xA8, '\r', '\n', 8, 7};
  EXPECT_EQ(Cp866TextToUtf8(printed.data(), printed.size()), "OK\xd0\x9f\xd1\x80\xd0\xb8\r\n\b\a");
}

TEST(ScreenImage, ResampleAveragesTheAreaEachPixelCovers) {
  const RgbImage two{2, 1, {0, 0, 0, 255, 255, 255}};
  EXPECT_EQ(Resample(two, 3, 1).rgb, (Bytes{0, 0, 0, 128, 128, 128, 255, 255, 255}));
  EXPECT_EQ(Resample(two, 4, 2).rgb, (Bytes{0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255,
                                            0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255}));
  const RgbImage four{4, 1, {0, 0, 0, 100, 100, 100, 200, 200, 200, 40, 40, 40}};
  EXPECT_EQ(Resample(four, 2, 1).rgb, (Bytes{50, 50, 50, 120, 120, 120}));
}

struct Screen {
  std::vector<uint8_t> memory = std::vector<uint8_t>(Machine::kMemoryBytes, 0);
  Video video{memory.data()};
  Screen() { video.Reset(); }
};

TEST(ScreenImage, GraphicsPixelsBecomeSquaresOf3x3) {
  Screen s;
  ASSERT_TRUE(s.video.SetMode(0x13));
  s.video.WritePixel(0, 0, 4);
  s.video.WritePixel(319, 199, 44);
  s.video.WritePixel(100, 50, 15);
  const RgbImage image = DrawScreen(s.video, s.memory.data(), true);
  ASSERT_EQ(image.width, 960);
  ASSERT_EQ(image.height, 600);
  const auto& palette = DefaultPalette();
  const uint8_t* frame = s.video.Frame();
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 960; ++x) {
      const Rgb& c = palette[frame[(y / 3) * 320 + x / 3]];
      const uint8_t* p = &image.rgb[(static_cast<size_t>(y) * 960 + x) * 3];
      ASSERT_TRUE(p[0] == c.r && p[1] == c.g && p[2] == c.b) << x << "," << y;
    }
  }
}

TEST(ScreenImage, TextCellsShowTheFontInTheirColoursAndTheCursor) {
  Screen s;
  uint8_t* cell = s.memory.data() + Video::kTextBase + (2 * 80 + 3) * 2;  // row 2, column 3
  cell[0] = 0x86;                                                         // Ж
  cell[1] = 0x1E;                                                         // yellow on blue
  s.video.SetCursor(0, 2, 3);
  const auto& palette = DefaultPalette();
  for (bool cursor : {false, true}) {
    const RgbImage image = DrawTextScreen(s.video, s.memory.data(), cursor);
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 400);
    const uint8_t* glyph = Font8x16().Glyph(0x86);
    int lit = 0;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 8; ++x) {
        const bool on = (glyph[y] & (0x80 >> x)) || (cursor && (y == 13 || y == 14));
        const Rgb& c = palette[on ? 0x0E : 0x01];
        const uint8_t* p = &image.rgb[(static_cast<size_t>(2 * 16 + y) * 640 + 3 * 8 + x) * 3];
        EXPECT_TRUE(p[0] == c.r && p[1] == c.g && p[2] == c.b) << cursor << " " << x << "," << y;
        lit += on;
      }
    }
    EXPECT_GT(lit, 20);  // the glyph is there at all
    // A blank cell elsewhere is light grey on black: all black.
    EXPECT_EQ(image.rgb[(static_cast<size_t>(20 * 16 + 8) * 640 + 40) * 3], 0);
  }
  // Glyphs of the CP866 font: А, the double corner ╔, a letter unlike its neighbour.
  EXPECT_NE(Bytes(Font8x16().Glyph(0x80), Font8x16().Glyph(0x80) + 16),
            Bytes(Font8x16().Glyph(0x81), Font8x16().Glyph(0x81) + 16));
  EXPECT_EQ(Font8x16().Glyph(' ')[8], 0);
  EXPECT_EQ(Font8x16().Glyph(0xDB)[8], 0xFF);  // the full block
}

TEST(ScreenImage, WindowTextIsTheCellsScaledByOneAndAHalf) {
  Screen s;
  s.memory[Video::kTextBase] = 0xDB;  // a full block, light grey, at the top left
  const RgbImage image = DrawScreen(s.video, s.memory.data(), false);
  ASSERT_EQ(image.width, 960);
  const auto grey = DefaultPalette()[7].r;
  EXPECT_EQ(image.rgb[0], grey);
  EXPECT_EQ(image.rgb[(static_cast<size_t>(23) * 960 + 11) * 3], grey);  // the cell is 12x24
  EXPECT_EQ(image.rgb[(static_cast<size_t>(23) * 960 + 12) * 3], 0);
  EXPECT_EQ(image.rgb[(static_cast<size_t>(24) * 960 + 0) * 3], 0);
}

}  // namespace
}  // namespace dosrun
