// SMALLFLOOD against a breadth-first fill written here. Each case is a
// picture drawn by a program; the program runs twice under dosrun, once
// without the fill and once with it, and the second screen must be the first
// one filled by the breadth-first fill below, pixel for pixel (the whole
// 64 KiB window, so that nothing beyond the screen is touched either). The
// fill stands inside a FOR loop that runs it twice and counts its rounds, so
// a fill that leaves the machine stack unbalanced or never returns shows in
// the printed count.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_process.h"
#include "tests/support/whole_file.h"

namespace fs = std::filesystem;

namespace {

using tc::test_support::ReadFileOrEmpty;
using tc::test_support::WriteFile;

constexpr int kWidth = 320;
constexpr int kHeight = 200;
constexpr int kWindow = 65536;

struct FloodCase {
  const char* name;
  std::string picture;  // statements that draw the picture
  int x, y, colour;     // the fill's seed and colour
};

void PrintTo(const FloodCase& c, std::ostream* out) { *out << c.name; }

// Runs "argv" in "dir" with standard input from "in"; standard output goes
// to "out", standard error to "run.err" there.
int Run(const std::vector<std::string>& argv, const fs::path& dir, const fs::path& in,
        const fs::path& out) {
  return tc::test_support::RunProcess(argv, dir, in, out, dir / "run.err");
}

struct Screen {
  std::vector<uint8_t> window = std::vector<uint8_t>(kWindow, 0);
  std::string output;  // what the program printed
};

// Compiles, assembles and runs "program" in "dir"; the window as dosrun
// left it.
Screen RunProgram(const std::string& program, const fs::path& dir) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  WriteFile(dir / "prog.pas", program);
  WriteFile(dir / "typed", "prog.pas\n");
  Screen screen;
  EXPECT_EQ(Run({FLOOD_COMPILER}, dir, dir / "typed", dir / "compiler.out"), 0)
      << ReadFileOrEmpty(dir / "compiler.out");
  EXPECT_EQ(
      Run({FLOOD_DOSASM, "ExitAsm.asm", "-o", "prog.exe"}, dir, "/dev/null", dir / "dosasm.out"), 0)
      << ReadFileOrEmpty(dir / "run.err");
  EXPECT_EQ(
      Run({FLOOD_DOSRUN, "prog.exe", "--pixels", "pixels.txt"}, dir, "/dev/null", dir / "run.out"),
      0)
      << ReadFileOrEmpty(dir / "run.err");
  std::istringstream pixels(ReadFileOrEmpty(dir / "pixels.txt"));
  for (int x, y, colour; pixels >> x >> y >> colour;) {
    screen.window[static_cast<std::size_t>(y * kWidth + x)] = static_cast<uint8_t>(colour);
  }
  screen.output = ReadFileOrEmpty(dir / "run.out");
  return screen;
}

// The 4-connected area of the seed's colour, inside the screen, painted in
// the fill colour; nothing when the seed is off the screen or already has
// that colour.
void BreadthFirstFill(std::vector<uint8_t>& window, int x, int y, int colour) {
  if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) return;
  const uint8_t area = window[static_cast<std::size_t>(y * kWidth + x)];
  const auto fill = static_cast<uint8_t>(colour);
  if (area == fill) return;
  std::deque<std::pair<int, int>> pending = {{x, y}};
  window[static_cast<std::size_t>(y * kWidth + x)] = fill;
  while (!pending.empty()) {
    auto [px, py] = pending.front();
    pending.pop_front();
    const std::pair<int, int> neighbours[] = {
        {px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}};
    for (auto [nx, ny] : neighbours) {
      if (nx < 0 || nx >= kWidth || ny < 0 || ny >= kHeight) continue;
      uint8_t& pixel = window[static_cast<std::size_t>(ny * kWidth + nx)];
      if (pixel != area) continue;
      pixel = fill;
      pending.emplace_back(nx, ny);
    }
  }
}

// A number as an expression of the language, which has no negative constants.
std::string Number(int value) {
  return value < 0 ? "0 - " + std::to_string(-value) : std::to_string(value);
}

std::string Program(const FloodCase& c, bool with_fill) {
  std::string text = "VAR x, y, i, k, n: INTEGER;\r\nBEGIN\r\nINITGRAPH;\r\n" + c.picture + "\r\n";
  if (with_fill) {
    text += "FOR k := 1 TO 2 DO { SMALLFLOOD(" + Number(c.x) + ", " + Number(c.y) + ", " +
            Number(c.colour) + "); n := n + 1; }\r\n";
  }
  // Back in text mode before printing: text printed in mode 13h is drawn
  // into the picture. Setting the mode keeps the frame buffer.
  return text + "CLOSEGRAPH;\r\nWRITELN(n);\r\nEND.\r\n";
}

std::string Line(int x1, int y1, int x2, int y2) {
  return "LINE(" + std::to_string(x1) + ", " + std::to_string(y1) + ", " + std::to_string(x2) +
         ", " + std::to_string(y2) + ", 4);\r\n";
}

// A square spiral of one wall, corridors three pixels wide, from the
// screen's edge inwards.
std::string Spiral() {
  std::string text;
  int left = 2, top = 2, right = 317, bottom = 197;
  int x = left, y = top;
  while (right - left > 8 && bottom - top > 8) {
    text += Line(x, y, right, top);
    text += Line(right, top, right, bottom);
    text += Line(right, bottom, left, bottom);
    text += Line(left, bottom, left, top + 4);
    x = left;
    y = top + 4;
    left += 4;
    top += 4;
    right -= 4;
    bottom -= 4;
  }
  return text;
}

// A maze of 20 x 12 cells of 16 pixels, every cell reachable from every
// other, cut by a depth-first walk with a fixed pseudo-random order.
std::string Maze() {
  constexpr int kColumns = 20, kRows = 12, kCell = 16;
  std::vector<bool> visited(kColumns * kRows, false);
  std::vector<bool> open_right(kColumns * kRows, false), open_down(kColumns * kRows, false);
  uint32_t random = 12345;
  std::vector<int> path = {0};
  visited[0] = true;
  while (!path.empty()) {
    int cell = path.back();
    int cx = cell % kColumns, cy = cell / kColumns;
    std::vector<int> next;
    if (cx > 0 && !visited[cell - 1]) next.push_back(cell - 1);
    if (cx + 1 < kColumns && !visited[cell + 1]) next.push_back(cell + 1);
    if (cy > 0 && !visited[cell - kColumns]) next.push_back(cell - kColumns);
    if (cy + 1 < kRows && !visited[cell + kColumns]) next.push_back(cell + kColumns);
    if (next.empty()) {
      path.pop_back();
      continue;
    }
    random = random * 1103515245u + 12345u;
    int to = next[(random >> 16) % next.size()];
    if (to == cell + 1) open_right[cell] = true;
    if (to == cell - 1) open_right[to] = true;
    if (to == cell + kColumns) open_down[cell] = true;
    if (to == cell - kColumns) open_down[to] = true;
    visited[to] = true;
    path.push_back(to);
  }
  std::string text = "RECTANGLE(0, 0, 319, 191, 4);\r\n";
  for (int cell = 0; cell < kColumns * kRows; ++cell) {
    int x = cell % kColumns * kCell, y = cell / kColumns * kCell;
    if (!open_right[cell] && x + kCell < 320) text += Line(x + kCell, y, x + kCell, y + kCell);
    if (!open_down[cell] && y + kCell < 192) text += Line(x, y + kCell, x + kCell, y + kCell);
  }
  return text;
}

const char* const kTriangle =
    "LINE(50, 20, 300, 100, 4); LINE(300, 100, 120, 190, 4); LINE(120, 190, 50, 20, 4);";
// One-pixel teeth: walls in the even columns 10 to 308, hanging from row 20.
const char* const kComb =
    "LINE(10, 20, 309, 20, 4); FOR i := 0 TO 149 DO { x := 10 + i * 2; LINE(x, 21, x, 180, 4); }";
// One-pixel columns between walls in every even column, open on row 0: each
// pixel but those of row 0 is a span of its own.
const char* const kColumns = "FOR i := 0 TO 159 DO { x := i * 2; LINE(x, 1, x, 199, 4); }";
// Every pixel whose x + y is even is coloured: each black pixel is alone.
const char* const kCheckerboard =
    "FOR y := 0 TO 199 DO { FOR i := 0 TO 159 DO { x := i * 2 + y - y / 2 * 2; "
    "PUTPIX(x, y, 4); } }";
// One-pixel holes at odd x and odd y: the black lattice around them is one
// area with a span on every row and column, more than the spans can hold.
const char* const kHoles =
    "FOR y := 0 TO 99 DO { FOR i := 0 TO 159 DO { PUTPIX(i * 2 + 1, y * 2 + 1, 4); } }";
// Bars on the odd rows, open at every odd column.
const char* const kBars =
    "FOR y := 0 TO 99 DO { FOR i := 0 TO 159 DO { PUTPIX(i * 2, y * 2 + 1, 4); } }";
// Walls across the screen, open alternately at the right and the left end:
// one corridor that winds from the top to the bottom.
const char* const kSerpentine =
    "FOR i := 0 TO 49 DO { y := i * 4 + 1; LINE(0, y, 318, y, 4); y := y + 2; "
    "LINE(1, y, 319, y, 4); }";
const char* const kFrame = "RECTANGLE(100, 50, 220, 150, 4);";

std::vector<FloodCase> Cases() {
  return {
      {"empty_from_top_left", "", 0, 0, 3},
      {"empty_from_top_right", "", 319, 0, 3},
      {"empty_from_bottom_left", "", 0, 199, 3},
      {"empty_from_bottom_right", "", 319, 199, 3},
      {"empty_from_centre", "", 160, 100, 3},
      {"triangle_background", kTriangle, 5, 5, 1},
      {"triangle_inside", kTriangle, 150, 100, 1},
      {"spiral_corridor", Spiral(), 4, 4, 2},
      {"spiral_centre", Spiral(), 160, 100, 2},
      {"comb_of_one_pixel_teeth", kComb, 11, 100, 5},
      {"one_pixel_columns_across_the_screen", kColumns, 1, 0, 5},
      {"maze", Maze(), 8, 8, 6},
      {"checkerboard_black_pixel", kCheckerboard, 1, 0, 7},
      {"checkerboard_coloured_pixel", kCheckerboard, 160, 100, 7},
      {"lattice_around_one_pixel_holes", kHoles, 0, 0, 7},
      {"bars_open_at_every_other_column", kBars, 319, 199, 7},
      {"serpentine", kSerpentine, 0, 0, 8},
      {"outside_a_frame_touches_all_edges", kFrame, 0, 0, 9},
      {"inside_a_frame", kFrame, 160, 100, 9},
      {"one_pixel_area", "RECTANGLE(4, 4, 6, 6, 1);", 5, 5, 2},
      {"seed_on_a_line_fills_the_line", "LINE(0, 100, 319, 100, 4);", 50, 100, 10},
      {"fill_colour_is_the_area_colour", kFrame, 0, 0, 0},
      {"fill_colour_is_the_wall_colour", kFrame, 100, 60, 4},
      {"circle_inside", "CIRCLE(160, 100, 60, 5);", 160, 100, 11},
      {"seed_right_of_the_screen", kFrame, 320, 5, 3},
      {"seed_below_the_screen", kFrame, 5, 200, 3},
      {"seed_left_of_the_screen", kFrame, -1, 5, 3},
  };
}

class FloodFill : public testing::TestWithParam<FloodCase> {};

TEST_P(FloodFill, PaintsWhatABreadthFirstFillPaints) {
  const FloodCase& c = GetParam();
  const fs::path dir = fs::path(FLOOD_WORK) / c.name;
  Screen before = RunProgram(Program(c, false), dir / "picture");
  Screen after = RunProgram(Program(c, true), dir / "filled");
  BreadthFirstFill(before.window, c.x, c.y, c.colour);
  EXPECT_EQ(after.output, "2\r\n");
  int differences = 0;
  for (int offset = 0; offset < kWindow; ++offset) {
    if (before.window[offset] == after.window[offset]) continue;
    if (++differences <= 5) {
      ADD_FAILURE() << "pixel " << offset % kWidth << " " << offset / kWidth << ": expected "
                    << int{before.window[offset]} << ", got " << int{after.window[offset]};
    }
  }
  EXPECT_EQ(differences, 0);
}

INSTANTIATE_TEST_SUITE_P(Pictures, FloodFill, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<FloodCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
