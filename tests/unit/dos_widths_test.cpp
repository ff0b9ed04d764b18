// The DOS build keeps sizes, bounds and positions in 16 bits.
#include <gtest/gtest.h>

#include "test_support.h"

namespace tc {
namespace {

using testing_support::CompileText;

// The sum is formed in int and then narrowed: 32768 is one past the largest two-byte signed value,
// so it wraps to 32768 - 65536 = -32768.
TEST(DosWidths, CountersAreSixteenBits) {
  static_assert(sizeof(Counter) == 2);
  EXPECT_EQ(Wrapped(32767 + 1), -32768);
}

struct SizeCase {
  const char* name;
  std::string declarations;
  int exit_code;
};

class DosSizes : public testing::TestWithParam<SizeCase> {};

TEST_P(DosSizes, ArraySizesThatOverflowSixteenBitsAreRejected) {
  auto result = CompileText("VAR " + GetParam().declarations + "\r\nBEGIN CLRSCR; END.");
  EXPECT_EQ(result.exit_code, GetParam().exit_code) << result.console;
}

// The last case uses BYTE elements so that the upper bound itself is out of range: 40000 is past
// 32767, whatever the array's size.
INSTANTIATE_TEST_SUITE_P(
    Cases, DosSizes,
    testing::Values(SizeCase{"FitsInSixteenBits", "a: ARRAY[1..16000] OF INTEGER;", 0},
                    SizeCase{"WordsOverflow", "a: ARRAY[1..20000] OF INTEGER;", 1},
                    SizeCase{"StringsOverflow", "s: ARRAY[1..200] OF STRING;", 1},
                    SizeCase{"BoundBeyondSixteenBits", "a: ARRAY[1..40000] OF BYTE;", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DosWidths, ManyIdentifiersStillCompile) {
  std::string source = "VAR";
  // This appends v0 to v399 in one list separated by blanks. The body assigns to v399, so the end
  // of the list must survive too.
  for (int i = 0; i < 400; ++i) source.append(" v").append(std::to_string(i));
  source += ": BYTE;\r\nBEGIN v399 := 1; END.";
  auto result = CompileText(source);
  EXPECT_EQ(result.exit_code, 0) << result.console;
}

}  // namespace
}  // namespace tc
