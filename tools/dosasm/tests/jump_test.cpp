// Jump sizes as MASM 6 chooses them and the reach of the short-only jumps.
#include <gtest/gtest.h>

#include "test_support.hpp"

namespace dosasm::testing {
namespace {

// Code lines after Back (offset 1): `filler` bytes of nop, then the jump under test.
struct JumpCase {
  const char* name;
  int filler;
  const char* jump;
  const char* bytes;  // empty: refused
  const char* message;
};

// Shown in test names instead of the bytes of the case.
void PrintTo(const JumpCase& c, std::ostream* out) { *out << c.name; }

std::string caseName(const ::testing::TestParamInfo<JumpCase>& info) { return info.param.name; }

std::string fill(int bytes) {
  return "                   db  " + std::to_string(bytes) + " dup(90h)";
}

const JumpCase kBackward[] = {
    {"JmpReachesBackBy128", 126, "jmp  Back", "EB 80", ""},
    {"JmpOneFurtherIsNear", 127, "jmp  Back", "E9 7E FF", ""},
    {"ShortJmpOneFurtherIsRefused", 127, "jmp  short Back", "", "too far by 1 byte"},
    {"JneReachesBackBy128", 126, "jne  Back", "75 80", ""},
    {"JneOneFurtherIsRefused", 127, "jne  Back", "", "too far by 1 byte"},
    {"LoopOneFurtherIsRefused", 127, "loop  Back", "", "too far by 1 byte"},
    {"LoopReachesBackBy128", 126, "loop  Back", "E2 80", ""},
};

class BackwardJumpTest : public ::testing::TestWithParam<JumpCase> {};

TEST_P(BackwardJumpTest, ChoosesTheFormOrRefuses) {
  const JumpCase& c = GetParam();
  const Assembly assembly = assemble(frame({}, {fill(c.filler), c.jump}));
  const int line = kFirstCodeLine + 1;
  if (*c.bytes == '\0') {
    ASSERT_EQ(assembly.diagnostics.size(), 1u) << diagnosticsText(assembly);
    EXPECT_EQ(assembly.diagnostics[0].line, line);
    EXPECT_NE(assembly.diagnostics[0].message.find(c.message), std::string::npos)
        << assembly.diagnostics[0].message;
    EXPECT_TRUE(assembly.exe.file.empty());
    return;
  }
  ASSERT_TRUE(assembly.ok()) << diagnosticsText(assembly);
  EXPECT_EQ(hex(itemAtLine(assembly, line)->bytes), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Reach, BackwardJumpTest, ::testing::ValuesIn(kBackward), caseName);

// Forward: the jump stands right after Back (offset 1) and the filler lies between it and
// Ahead.
const JumpCase kForward[] = {
    {"JmpIsNearEvenWhenClose", 0, "jmp  Ahead", "E9 00 00", ""},
    {"JmpIsNearAfarToo", 300, "jmp  Ahead", "E9 2C 01", ""},
    {"ShortJmpReaches127", 127, "jmp  short Ahead", "EB 7F", ""},
    {"ShortJmpRefusedAt128", 128, "jmp  short Ahead", "", "too far by 1 byte"},
    {"JeReaches127", 127, "je  Ahead", "74 7F", ""},
    {"JeRefusedAt128", 128, "je  Ahead", "", "too far by 1 byte"},
    {"JgeRefusedFarAway", 1000, "jge  Ahead", "", "too far by 873 bytes"},
};

class ForwardJumpTest : public ::testing::TestWithParam<JumpCase> {};

TEST_P(ForwardJumpTest, ChoosesTheFormOrRefuses) {
  const JumpCase& c = GetParam();
  const Assembly assembly = assemble(frame({}, {c.jump, fill(c.filler)}));
  const int line = kFirstCodeLine;
  if (*c.bytes == '\0') {
    ASSERT_EQ(assembly.diagnostics.size(), 1u) << diagnosticsText(assembly);
    EXPECT_EQ(assembly.diagnostics[0].line, line);
    EXPECT_NE(assembly.diagnostics[0].message.find(c.message), std::string::npos)
        << assembly.diagnostics[0].message;
    return;
  }
  ASSERT_TRUE(assembly.ok()) << diagnosticsText(assembly);
  EXPECT_EQ(hex(itemAtLine(assembly, line)->bytes), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Reach, ForwardJumpTest, ::testing::ValuesIn(kForward), caseName);

// The three-byte forward jmp moves everything after it: a backward conditional jump over it
// and the labels behind it must see the final offsets.
TEST(JumpLayoutTest, LaterOffsetsAccountForEarlierJumpSizes) {
  const Assembly assembly = assemble(frame({}, {
                                                   "Top:",                          // 1
                                                   "                   jmp  Next",  // 1: E9
                                                   "                   jmp  Top",   // 4: EB
                                                   "Next:",                         // 6
                                                   "                   jne  Top",   // 6
                                                   "Same:              jmp  Same",  // 8
                                               }));
  ASSERT_TRUE(assembly.ok()) << diagnosticsText(assembly);
  const int first = kFirstCodeLine;
  EXPECT_EQ(hex(itemAtLine(assembly, first + 1)->bytes), "E9 02 00");
  EXPECT_EQ(hex(itemAtLine(assembly, first + 2)->bytes), "EB FB");
  EXPECT_EQ(hex(itemAtLine(assembly, first + 4)->bytes), "75 F9");
  EXPECT_EQ(hex(itemAtLine(assembly, first + 5)->bytes), "EB FE");
  EXPECT_EQ(itemAtLine(assembly, first + 5)->offset, 8u);
}

}  // namespace
}  // namespace dosasm::testing
