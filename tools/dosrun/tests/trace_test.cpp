// The trace by source lines: the map's text read, and the records a run of
// lines gives, with the variables each line changed and repeats folded.
#include "trace.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One step of a run: the line that starts, and what the line before it left
// in the variables "i" (a word at offset 0) and "s" (a string at 2): the
// change belongs to that line before.
struct Step {
  int line;
  int16_t i;
  // Null leaves the string as the earlier steps set it, so it is not reported as changed again.
  const char* s = nullptr;
};

struct TraceCase {
  const char* name;
  std::vector<Step> steps;
  const char* expected;
  uint64_t limit = 1000;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TraceCase; a failure then prints the case's name instead of raw bytes.
void PrintTo(const TraceCase& c, std::ostream* out) { *out << c.name; }

class TraceTable : public ::testing::TestWithParam<TraceCase> {};

std::string TraceOf(const TraceCase& c) {
  dosrun::ProgramMap map;
  std::string error;
  const std::string text =
      "; a comment\nline 1 0000\nline 2 0010\nline 3 0020\nline 4 0030\nline 5 0040\n"
      "end 0050\nvar i INTEGER 0000 2\nvar s STRING 0002 257\n";
  // An ASSERT_ macro needs a function returning void, so a refused map is reported here and the
  // run goes on.
  EXPECT_TRUE(dosrun::ParseProgramMap(text, map, error)) << error;
  std::vector<uint8_t> memory(0x10000 + 0x1000, 0);
  const uint32_t base = 0x1000 * 16;
  // The last resize before the tracer takes memory.data(); a later one could leave that pointer
  // dangling.
  memory.resize(base + 0x200, 0);
  // The string starts as 256 blanks with its "$" in the last of the 257 bytes.
  for (int k = 0; k < 256; ++k) memory[base + 2 + k] = ' ';
  memory[base + 2 + 256] = '$';
  std::string out;
  dosrun::Tracer tracer(
      map, memory.data(), [] { return uint16_t{0x1000}; },
      [&](const std::string& piece) { out += piece; }, c.limit);
  for (const Step& step : c.steps) {
    // Low byte first, as the PC stores words: -2 becomes FE FF. The variables must be written
    // before Reached, which reports what changed.
    memory[base] = static_cast<uint8_t>(step.i);
    memory[base + 1] = static_cast<uint8_t>(step.i >> 8);
    if (step.s != nullptr) {
      std::string s = std::string(step.s) + "$";
      std::copy(s.begin(), s.end(), memory.begin() + base + 2);
    }
    tracer.Reached(static_cast<uint16_t>((step.line - 1) * 0x10));
  }
  tracer.Finish("exit code 0");
  return out;
}

TEST_P(TraceTable, GivesTheRecords) { EXPECT_EQ(TraceOf(GetParam()), GetParam().expected); }

std::vector<Step> Loop(int times) {
  std::vector<Step> steps{{1, 0}};
  for (int k = 1; k <= times; ++k) {
    steps.push_back({2, static_cast<int16_t>(k - 1)});
    steps.push_back({3, static_cast<int16_t>(k)});
  }
  steps.push_back({5, static_cast<int16_t>(times)});
  return steps;
}

// Two rounds are written in full and the rest are counted, with the last value: 1000 rounds leave
// x998 and i = 1000. Once the limit is reached, Finish adds no end record.
INSTANTIATE_TEST_SUITE_P(
    Runs, TraceTable,
    ::testing::Values(
        TraceCase{"each line with what it changed",
                  {{1, 0}, {2, 0}, {3, 7, "hi"}, {4, -2}},
                  "line 1\nline 2: i = 7, s = \"hi\"\nline 3: i = -2\nline 4\nend: exit code 0\n"},
        TraceCase{"a loop folded after two rounds", Loop(1000),
                  "line 1\nline 2: i = 1\nline 3\nline 2: i = 2\nline 3\n"
                  "lines 2-3 again x998: i = 1000\nline 5\nend: exit code 0\n"},
        TraceCase{
            "two rounds only: nothing folded", Loop(2),
            "line 1\nline 2: i = 1\nline 3\nline 2: i = 2\nline 3\nline 5\nend: exit code 0\n"},
        TraceCase{"a round left half way is written out after the fold",
                  {{1, 0}, {2, 0}, {3, 0}, {2, 0}, {3, 0}, {2, 0}, {3, 0}, {2, 5}, {4, 6}},
                  "line 1\nline 2\nline 3\nline 2\nline 3\nlines 2-3 again x1: i = 5\n"
                  "line 2: i = 6\nline 4\nend: exit code 0\n"},
        TraceCase{"one line run again and again",
                  {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}},
                  "line 1: i = 1\nline 1: i = 2\nline 1 again x3: i = 5\nline 2\n"
                  "end: exit code 0\n"},
        TraceCase{"the limit stops the trace, not the run", Loop(3),
                  "line 1\nline 2: i = 1\nline 3\n"
                  "trace: stopped after 3 lines (--trace-limit); the run goes on\n",
                  3}));

TEST(ProgramMap, RefusesWhatIsNoMap) {
  dosrun::ProgramMap map;
  std::string error;
  EXPECT_FALSE(dosrun::ParseProgramMap("line 1 0000\n", map, error));
  EXPECT_NE(error.find("no \"end\" record"), std::string::npos);
  EXPECT_FALSE(dosrun::ParseProgramMap("line x 0000\nend 0010\n", map, error));
  // A two-byte variable at FFFF would run past the end of the 64 KB segment.
  EXPECT_FALSE(dosrun::ParseProgramMap("end 0010\nvar a INTEGER FFFF 2\n", map, error));
  EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  EXPECT_FALSE(dosrun::ParseProgramMap("MZ\x90\x00\nend 0010\n", map, error));
}

}  // namespace
