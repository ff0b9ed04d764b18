/*
 * Compiles short programs held in memory and checks what comes out: exit code, console text, token
 * string and assembly text. The failing programs are tables of parameters, and their expected
 * console text is built with ReportLine from a code and a line. Two tests leave the compiler aside
 * and check the CP866 text of the reports and its conversion to UTF-8. The last test calls
 * RunCompiler itself, since it has to pass an option for line marks, and compares the files with
 * those of a plain compilation.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include "codepage/cp866.h"
#include "test_support.h"

namespace tc {
namespace {

using testing_support::CompileText;

// Shared by the repeat test and the success test. The token string expected in the latter spells
// out exactly this text, so a change here needs a change there.
constexpr const char* kSmallProgram = "VAR a: INTEGER;\r\nBEGIN a := 5; END.";

// The two programs compiled in between differ from the first in names, types and literals, and the
// second of them is broken. Their results are not looked at: a name, a constant or an error kept
// from them in the process would change the tokens or the assembly of the last run.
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

// The token string follows the source one for one: VAR S6, a I1, the colon R4, INTEGER S7, the
// semicolon R3, the line end R22, BEGIN S1, a again I1, := R19, the number C1, R3, END S2 and the
// full stop R2.
TEST(Compiler, SuccessWritesACompleteAssemblyFile) {
  auto result = CompileText(kSmallProgram);
  ASSERT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.tokens, "S6I1R4S7R3R22S1I1R19C1R3S2R2");
  // Without this check a shorter text would make size() - 9 wrap around, and substr would throw
  // instead of failing the test with a clear message.
  ASSERT_GE(result.assembly.size(), 9u);
  EXPECT_EQ(result.assembly.substr(result.assembly.size() - 9), "end Begin");
}

struct FailureCase {
  const char* name;
  std::string source;
  Diagnostic report;
};

class CompilerFailures : public testing::TestWithParam<FailureCase> {};

// The console is compared as a whole, so a second report or a stray note fails the case as surely
// as a wrong line number.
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

// A string target copies its source up to a "$"; only strings end in one, so
// any other source is a type mismatch, reported on the assignment's line.
struct StringSourceCase {
  const char* name;
  const char* type;    // of the variable a
  const char* source;  // what is assigned
  const char* target = "s";
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case would be shown as raw bytes.
void PrintTo(const StringSourceCase& c, std::ostream* out) {
  *out << c.target << " := " << c.source;
}

class StringFromNonString : public testing::TestWithParam<StringSourceCase> {};

TEST_P(StringFromNonString, IsATypeMismatch) {
  const StringSourceCase& c = GetParam();
  auto result = CompileText(std::string("VAR s: STRING; t: ARRAY[1..2] OF STRING; a: ") + c.type +
                            ";\r\nBEGIN\r\n" + c.target + " := " + c.source + ";\r\nEND.");
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.console, "Input file name\r\n" + ReportLine({25, 3}));
}

// Each type other than STRING is tried as a plain variable and as an array element. The last two
// cases override the default target, to show that an element of a string array is as strict as s.
INSTANTIATE_TEST_SUITE_P(
    Cases, StringFromNonString,
    testing::Values(StringSourceCase{"Integer", "INTEGER", "a"},
                    StringSourceCase{"Byte", "BYTE", "a"}, StringSourceCase{"Char", "CHAR", "a"},
                    StringSourceCase{"Word", "WORD", "a"},
                    StringSourceCase{"Boolean", "BOOLEAN", "a"},
                    StringSourceCase{"IntegerElement", "ARRAY[1..3] OF INTEGER", "a[2]"},
                    StringSourceCase{"ByteElement", "ARRAY[1..3] OF BYTE", "a[2]"},
                    StringSourceCase{"CharElement", "ARRAY[1..3] OF CHAR", "a[2]"},
                    StringSourceCase{"WordElement", "ARRAY[1..3] OF WORD", "a[2]"},
                    StringSourceCase{"BooleanElement", "ARRAY[1..3] OF BOOLEAN", "a[2]"},
                    StringSourceCase{"IntegerIntoStringElement", "INTEGER", "a", "t[1]"},
                    StringSourceCase{"ArrayIntoStringElement", "ARRAY[1..3] OF BYTE", "a", "t[1]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Diagnostics, ReportLinesAreCp866) {
  // "ОТСУТСТВУЕТ BEGIN"
  EXPECT_EQ(ReportLine({3, 12}), "(12): \x8e\x92\x91\x93\x92\x91\x92\x82\x93\x85\x92 BEGIN\r\n");
}

// Every CP866 byte is shown as the character the C library's converter gives.
TEST(Diagnostics, Cp866ToUtf8AgreesWithIconvOnEveryByte) {
  // iconv_open gives -1 cast to its handle type on failure, not null. A system that lacks the
  // converter skips the test.
  iconv_t converter = iconv_open("UTF-8", "CP866");
  if (converter == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "no CP866 converter";
  for (int byte = 0; byte < 256; ++byte) {
    char in[1] = {static_cast<char>(byte)};
    char out[8];
    // iconv moves the pointers it is given, so it gets copies: afterwards out_next stands just
    // past the last byte written, and out to out_next is the converted character.
    char* in_next = in;
    char* out_next = out;
    std::size_t in_left = 1;
    std::size_t out_left = sizeof out;
    ASSERT_NE(iconv(converter, &in_next, &in_left, &out_next, &out_left), std::size_t(-1));
    EXPECT_EQ(cp866::ToUtf8(std::string(1, in[0])), std::string(out, out_next)) << byte;
  }
  iconv_close(converter);
}

}  // namespace
}  // namespace tc

namespace tc {
namespace {

// The lines of the marks in output order, a mark that the next one shares
// its position with left out (nothing was written for it).
std::vector<LineNumber> MarkedLines(const LineMarks& marks) {
  std::vector<LineNumber> lines;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    if (i + 1 < marks.size() && marks[i + 1].position == marks[i].position) continue;
    lines.push_back(marks[i].line);
  }
  return lines;
}

TEST(Compiler, LineMarksGiveEachStatementItsCodeAndLeaveTheFilesAsTheyAre) {
  const std::string source =
      "VAR a: INTEGER;\r\nBEGIN\r\na := 5;\r\nIF a > 1 THEN {\r\nWRITELN(a);\r\n}\r\nEND.\r\n";
  Workspace workspace = Workspace::InMemory();
  workspace.files()["prog.pas"] = source;
  MemoryConsole console("prog.pas");
  LineMarks marks;
  CompilerOptions options;
  options.line_marks = &marks;
  ASSERT_EQ(RunCompiler(workspace, console, options), kExitSuccess) << console.output();
  const std::string& assembly = workspace.files()["ExitAsm.asm"];
  auto plain = testing_support::CompileText(source);
  EXPECT_EQ(assembly, plain.assembly);
  EXPECT_EQ(workspace.files()["Exit.txt"], plain.tokens);

  // The IF's code goes on after its nested WRITELN; END owns the exit.
  EXPECT_EQ(MarkedLines(marks), (std::vector<LineNumber>{3, 4, 5, 4, 7}));
  // Equal positions are allowed, as MarkedLines expects them; a step backwards is not.
  for (std::size_t i = 1; i < marks.size(); ++i) {
    EXPECT_LE(marks[i - 1].position, marks[i].position);
  }
  ASSERT_LE(marks.back().position, assembly.size());
  // On a last line without a line feed, find gives npos; the count is then huge and substr stops
  // at the end of the text.
  auto line_at = [&](std::uint64_t position) {
    return assembly.substr(position, assembly.find('\n', position) - position);
  };
  EXPECT_NE(line_at(marks.front().position).find("AX,5"), std::string::npos);
  // rfind from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(line_at(marks.back().position).rfind("EndPrg:", 0), 0u);
}

}  // namespace
}  // namespace tc
