#include <gtest/gtest.h>
#include <iconv.h>

#include "test_support.h"

namespace tc {
namespace {

using testing_support::CompileText;

constexpr const char* kSmallProgram = "VAR a: INTEGER;\r\nBEGIN a := 5; END.";

TEST(Compiler, RepeatedCompilationsInOneProcessGiveTheSameBytes) {
  auto first = CompileText(kSmallProgram);
  ASSERT_EQ(first.exit_code, 0) << first.console;
  CompileText("VAR x, y: STRING; z: BYTE; BEGIN x := \"abc\"; z := 1 + 2; END.");
  CompileText("broken (");
  auto again = CompileText(kSmallProgram);
  EXPECT_EQ(again.exit_code, 0);
  EXPECT_EQ(again.tokens, first.tokens);
  EXPECT_EQ(again.assembly, first.assembly);
}

TEST(Compiler, SuccessWritesACompleteAssemblyFile) {
  auto result = CompileText(kSmallProgram);
  ASSERT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.tokens, "S6I1R4S7R3R22S1I1R19C1R3S2R2");
  ASSERT_GE(result.assembly.size(), 9u);
  EXPECT_EQ(result.assembly.substr(result.assembly.size() - 9), "end Begin");
}

struct FailureCase {
  const char* name;
  std::string source;
  Diagnostic report;
};

class CompilerFailures : public testing::TestWithParam<FailureCase> {};

TEST_P(CompilerFailures, PrintOneReportLineAndExitWithOne) {
  auto result = CompileText(GetParam().source);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.console, "Input file name\r\n" + ReportLine(GetParam().report));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompilerFailures,
    testing::Values(
        FailureCase{"UnclosedComment", "VAR a: BYTE;\r\n/* open", {6, 2}},
        FailureCase{"NoBegin", "\r\n\r\na := 1", {3, 3}},
        FailureCase{"NoSemicolonAfterAssignment", "VAR a: BYTE;\r\nBEGIN a := 1\r\nEND.", {16, 3}},
        FailureCase{"UnknownVariable", "VAR a: BYTE;\r\nBEGIN\r\nb := 1; END.", {32, 3}},
        FailureCase{"SourceLineOfLineFeedsAndComments",
                    "VAR a: BYTE;\n/* x\r\ny */\nBEGIN\nb := 1; END.",
                    {32, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Diagnostics, ReportLinesAreCp866) {
  // "ОТСУТСТВУЕТ BEGIN"
  EXPECT_EQ(ReportLine({3, 12}), "(12): \x8e\x92\x91\x93\x92\x91\x92\x82\x93\x85\x92 BEGIN\r\n");
}

// Every CP866 byte is shown as the character the C library's converter gives.
TEST(Diagnostics, Utf8FromCp866AgreesWithIconvOnEveryByte) {
  iconv_t converter = iconv_open("UTF-8", "CP866");
  if (converter == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "no CP866 converter";
  for (int byte = 0; byte < 256; ++byte) {
    char in[1] = {static_cast<char>(byte)};
    char out[8];
    char* in_next = in;
    char* out_next = out;
    std::size_t in_left = 1;
    std::size_t out_left = sizeof out;
    ASSERT_NE(iconv(converter, &in_next, &in_left, &out_next, &out_left), std::size_t(-1));
    EXPECT_EQ(Utf8FromCp866(std::string(1, in[0])), std::string(out, out_next)) << byte;
  }
  iconv_close(converter);
}

}  // namespace
}  // namespace tc
