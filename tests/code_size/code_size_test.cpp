// The code size counted as the output is written, against the assembler, and
// the compiler's refusal of a program whose code does not fit one segment.
//   - Every program at hand (the golden cases that compile, the e2e programs,
//     the examples and dosasm's sample programs): the count the emitter ends
//     with is the CodeSg size dosasm lays out, and the location counter fed
//     the output's lines knows every one of them.
//   - A table of instruction forms the golden outputs may not reach (jump
//     reach at its edge, constants at the edge of the byte form), fed to the
//     location counter line by line.
//   - Generated programs around the limit, through both real binaries: 65 536
//     bytes compile and assemble; one byte more, a statement past the limit,
//     or the closing code of a loop past it give diagnostic 27 on the line
//     whose code passes the limit.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "asm8086/location_counter.h"
#include "assembler.hpp"
#include "codegen/codegen.h"
#include "codegen/emitter.h"
#include "declarations/declarations.h"
#include "scanner/scanner.h"
#include "support/diagnostics.h"
#include "tests/support/whole_file.h"
#include "tests/unit/test_support.h"

namespace fs = std::filesystem;

namespace {

using tc::test_support::WriteFile;
// The bytes of a file, empty when it cannot be read.
std::string ReadFile(const fs::path& path) { return tc::test_support::ReadFileOrEmpty(path); }

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

struct Sizes {
  std::uint32_t model = 0;
  std::size_t unknown_lines = 0;
  std::uint32_t assembler = 0;
  bool assembled = false;
  std::string first_error;
};

Sizes MeasureBoth(const std::string& assembly) {
  Sizes sizes;
  asm8086::LocationCounter model;
  std::size_t start = 0;
  while (start < assembly.size()) {
    std::size_t end = assembly.find('\n', start);
    if (end == std::string::npos) end = assembly.size();
    model.Line(std::string_view(assembly).substr(start, end - start));
    start = end + 1;
  }
  sizes.model = model.code_bytes();
  sizes.unknown_lines = model.unknown_lines();
  dosasm::Assembly result = dosasm::assemble(assembly);
  sizes.assembled = result.ok();
  if (!result.ok()) sizes.first_error = result.diagnostics.front().message;
  for (const dosasm::Segment& segment : result.program.segments) {
    if (segment.name == "CodeSg") sizes.assembler = segment.size;
  }
  return sizes;
}

// The compiler's output for a program compiled in-process (console build).
std::string CompiledAssembly(const std::string& source) {
  tc::testing_support::CompileResult result = tc::testing_support::CompileText(source);
  EXPECT_EQ(result.exit_code, 0) << result.console;
  return result.assembly;
}

// The passes run in-process on a source that compiles: the output, and the
// code bytes the emitter counted while writing it.
struct Emitted {
  std::string assembly;
  std::uint32_t code_bytes = 0;
};

Emitted CompileCounting(const std::string& source) {
  tc::Lexicon lexicon;
  std::string tokens;
  tc::InputFile in{std::string_view(source)};
  tc::OutputFile token_file(&tokens);
  tc::ScanSource(in, token_file, lexicon);
  token_file.Close();
  tc::VariableTable variables;
  tc::MemoryConsole console("");
  tc::ReadDeclarations(tc::InputFile(std::string_view(tokens)), lexicon, variables, console);
  Emitted emitted;
  tc::OutputFile out(&emitted.assembly);
  emitted.code_bytes =
      tc::GenerateAssembly(lexicon, variables, out, tc::InputFile(std::string_view(tokens)));
  out.Close();
  return emitted;
}

TEST(CodeSizeCount, EqualsTheAssemblersOnEveryProgramAtHand) {
  std::vector<fs::path> sources;
  for (const auto& entry : fs::recursive_directory_iterator(CODE_SIZE_GOLDEN_CASES)) {
    fs::path dir = entry.path();
    if (!entry.is_directory() || !fs::exists(dir / "source.pas")) continue;
    if (ReadFile(dir / "exit_code").substr(0, 1) != "0") continue;
    sources.push_back(dir / "source.pas");
  }
  std::size_t golden = sources.size();
  ASSERT_GE(golden, 20u);
  for (const char* folder : {CODE_SIZE_SAMPLE_PROGRAMS, CODE_SIZE_E2E_CASES, CODE_SIZE_EXAMPLES}) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.path().extension() == ".pas") sources.push_back(entry.path());
    }
  }
  ASSERT_GT(sources.size(), golden);
  for (const fs::path& source : sources) {
    Emitted emitted = CompileCounting(ReadFile(source));
    ASSERT_TRUE(EndsWith(emitted.assembly, "end Begin")) << source;
    Sizes sizes = MeasureBoth(emitted.assembly);
    EXPECT_TRUE(sizes.assembled) << source << ": " << sizes.first_error;
    EXPECT_EQ(emitted.code_bytes, sizes.assembler) << source;
    EXPECT_EQ(sizes.model, sizes.assembler) << source;
    EXPECT_EQ(sizes.unknown_lines, 0u) << source;
  }
}

// A program frame around code lines: two variables, a near and a far
// procedure ahead of the code, a label at its start.
std::string Frame(const std::vector<std::string>& code) {
  std::string text =
      "StackSg       segment  para stack 'Stack'\r\n"
      "                   dw  16 dup(?)\r\n"
      "StackSg       ends\r\n"
      "DataSg        segment  para 'Data'\r\n"
      "                   b  db  0\r\n"
      "                   w  dw  00\r\n"
      "DataSg        ends\r\n"
      "CodeSg        segment  para 'Code'\r\n"
      "               assume  CS:CodeSg,DS:DataSg,SS:StackSg\r\n"
      "Near1            proc  near\r\n"
      "                  ret\r\n"
      "Near1            endp\r\n"
      "Far1             proc  far\r\n"
      "                  ret\r\n"
      "Far1             endp\r\n"
      "Begin            Proc  far\r\n"
      "Back:\r\n";
  for (const std::string& line : code) text += "                  " + line + "\r\n";
  text +=
      "Ahead:\r\n"
      "                  ret\r\n"
      "Begin            endp\r\n"
      "CodeSg           ends\r\n"
      "                  end Begin\r\n";
  return text;
}

// "count" two-byte instructions.
std::vector<std::string> Filler(int count, std::vector<std::string> lines = {}) {
  for (int i = 0; i < count; ++i) lines.push_back("mov  AX,BX");
  return lines;
}

struct FormCase {
  const char* name;
  std::vector<std::string> code;
};

class InstructionForms : public testing::TestWithParam<FormCase> {};

TEST_P(InstructionForms, SizedAsTheAssemblerDoes) {
  Sizes sizes = MeasureBoth(Frame(GetParam().code));
  ASSERT_TRUE(sizes.assembled) << sizes.first_error;
  EXPECT_EQ(sizes.model, sizes.assembler);
  EXPECT_EQ(sizes.unknown_lines, 0u);
}

auto WithJump(int filler, const std::string& jump) {
  std::vector<std::string> code = Filler(filler);
  code.push_back(jump);
  return code;
}

INSTANTIATE_TEST_SUITE_P(
    Table, InstructionForms,
    testing::Values(
        // "Back" is 63 two-byte lines behind: the jmp's end is 128 bytes on.
        FormCase{"backward_jmp_at_reach", WithJump(63, "jmp  Back")},
        FormCase{"backward_jmp_past_reach", WithJump(64, "jmp  Back")},
        FormCase{"forward_jmp", {"jmp  Ahead", "jmp  short Ahead", "jne  Ahead"}},
        FormCase{"calls", {"call  Near1", "call  Far1", "jmp  Far1", "jmp  Near1"}},
        FormCase{"byte_form_edges",
                 {"cmp  BX,127", "cmp  BX,128", "cmp  BX,-128", "cmp  BX,-129", "add  w,-1",
                  "cmp  w,15000", "cmp  b,'-'", "sub  AX,300", "cmp  AL,13"}},
        FormCase{"memory_forms",
                 {"mov  w,1", "mov  b,1", "mov  w[BX],0", "mov  b[BX],0", "mov  AX,w", "mov  w,AX",
                  "mov  BX,w", "mov  AL,[SI+BX]", "mov  [DI-1],BH", "mov  [DI+200],BH",
                  "mov  BX,[DI]", "mov  AL,[BP]", "lea  SI,w+1", "lea  DI,b-1", "inc  w",
                  "neg  w[BX]", "mul  w", "push  w", "pop  w"}},
        FormCase{"registers_and_constants",
                 {"push  DS",    "sub  AX,AX", "mov  AX,DataSg", "mov  DS,AX",   "mov  AX,4C00h",
                  "int  21h",    "int  3",     "mov  AX,'ab'",   "mov  AL,''''", "mov  DX,offset w",
                  "inc  CX",     "dec  CL",    "xor  BX,BX",     "or  DL,30h",   "and  AX,000Fh",
                  "mov  ah,0ch", "shl  AX,1",  "test  AL,1",     "test  BX,1",   "cbw",
                  "ret  2"}}),
    [](const testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });

// The program that holds every form of the instruction table once (also a
// seed of dosasm's fuzz target): the counter and dosasm agree on all of it.
TEST(InstructionForms, EveryFormOfTheTable) {
  Sizes sizes = MeasureBoth(ReadFile(CODE_SIZE_EVERY_FORM));
  ASSERT_TRUE(sizes.assembled) << sizes.first_error;
  EXPECT_GT(sizes.assembler, 200u);
  EXPECT_EQ(sizes.model, sizes.assembler);
  EXPECT_EQ(sizes.unknown_lines, 0u);
}

// A call ahead of its target may reach a far procedure: counted as one (5
// bytes), never less than any assembler gives; dosasm, knowing the target is
// a near label by then, writes 3. The compiler writes no such call.
TEST(InstructionForms, ForwardCallCountedAsFar) {
  Sizes sizes = MeasureBoth(Frame({"call  Ahead", "jmp  Ahead"}));
  ASSERT_TRUE(sizes.assembled) << sizes.first_error;
  EXPECT_EQ(sizes.model, sizes.assembler + 2);
  EXPECT_EQ(sizes.unknown_lines, 0u);
}

// ---------------------------------------------------------------------------
// Programs around the limit.

constexpr const char* kIncrement = "i := i + 1;";
constexpr const char* kStore = "k := 1;";

// "increments" and "stores" statements one per line (CR LF) from line 3, optionally
// followed by a loop over one store; the last line is "END.".
std::string Program(int increments, int stores, bool loop) {
  std::string text = "VAR i, k: INTEGER;\r\nBEGIN\r\n";
  for (int n = 0; n < increments; ++n) text.append(kIncrement).append("\r\n");
  for (int n = 0; n < stores; ++n) text.append(kStore).append("\r\n");
  if (loop) text.append("FOR i := 1 TO 2 DO {\r\n").append(kStore).append("\r\n}\r\n");
  return text + "END.\r\n";
}

int LineCount(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

std::uint32_t AssemblerCodeSize(const std::string& source) {
  return MeasureBoth(CompiledAssembly(source)).assembler;
}

// A program whose code segment takes exactly "total" bytes, from the sizes
// the assembler gives small programs of the same statements.
std::string ProgramOfSize(std::uint32_t total, bool loop) {
  std::uint32_t one = AssemblerCodeSize(Program(1, 0, loop));
  std::uint32_t increment = AssemblerCodeSize(Program(2, 0, loop)) - one;
  std::uint32_t store = AssemblerCodeSize(Program(1, 1, loop)) - one;
  std::uint32_t base = one - increment;
  for (std::uint32_t a = 0; a < store; ++a) {
    std::uint32_t rest = total - base - a * increment;
    if (rest % store == 0) {
      return Program(static_cast<int>(a), static_cast<int>(rest / store), loop);
    }
  }
  ADD_FAILURE() << "no program of " << total << " bytes";
  return {};
}

struct BinaryRun {
  int exit_code = -1;
  std::string console;
  std::string assembly;
};

BinaryRun RunBinary(const char* compiler, const std::string& source) {
  char pattern[] = "/tmp/code-size-XXXXXX";
  fs::path dir = mkdtemp(pattern);
  WriteFile(dir / "prog.pas", source);
  WriteFile(dir / "typed.in", "prog.pas\n");
  std::string command =
      "cd '" + dir.string() + "' && '" + compiler + "' < typed.in > console.out 2> errors.out";
  int status = std::system(command.c_str());
  BinaryRun run;
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
  run.console = ReadFile(dir / "console.out");
  run.assembly = ReadFile(dir / "ExitAsm.asm");
  fs::remove_all(dir);
  return run;
}

const char* const kBinaries[] = {CODE_SIZE_COMPILER, CODE_SIZE_COMPILER_DOS};

TEST(SegmentLimit, ProgramOfExactlyOneSegmentCompilesAndAssembles) {
  std::string source = ProgramOfSize(tc::kSegmentLimit, false);
  for (const char* binary : kBinaries) {
    BinaryRun run = RunBinary(binary, source);
    EXPECT_EQ(run.exit_code, 0) << binary << "\n" << run.console;
    EXPECT_TRUE(EndsWith(run.assembly, "end Begin")) << binary;
    Sizes sizes = MeasureBoth(run.assembly);
    EXPECT_TRUE(sizes.assembled) << binary << ": " << sizes.first_error;
    EXPECT_EQ(sizes.assembler, tc::kSegmentLimit) << binary;
    EXPECT_EQ(sizes.model, tc::kSegmentLimit) << binary;
  }
}

struct OverCase {
  const char* name;
  std::uint32_t bytes_over;
  bool loop;
  int lines_before_end;  // the reported line, counted back from "END."
};

class SegmentLimitPassed : public testing::TestWithParam<OverCase> {};

TEST_P(SegmentLimitPassed, RefusedWithTheLineWhoseCodePassesIt) {
  const OverCase& c = GetParam();
  std::string source = ProgramOfSize(tc::kSegmentLimit + c.bytes_over, c.loop);
  auto line = static_cast<tc::LineNumber>(LineCount(source) - c.lines_before_end);
  std::string expected =
      std::string("Input file name\r\n") + tc::ReportLine({tc::kOutOfLimits, line});
  for (const char* binary : kBinaries) {
    BinaryRun run = RunBinary(binary, source);
    EXPECT_EQ(run.exit_code, 1) << binary;
    EXPECT_EQ(run.console, expected) << binary;
    EXPECT_FALSE(EndsWith(run.assembly, "end Begin")) << binary;
    EXPECT_FALSE(run.assembly.empty()) << binary;
  }
  // The same in an in-memory workspace, where the output is read back from its string.
  tc::testing_support::CompileResult in_memory = tc::testing_support::CompileText(source);
  EXPECT_EQ(in_memory.exit_code, 1);
  EXPECT_EQ(in_memory.console, expected);
  EXPECT_FALSE(EndsWith(in_memory.assembly, "end Begin"));
}

INSTANTIATE_TEST_SUITE_P(Table, SegmentLimitPassed,
                         testing::Values(
                             // The exit code after the body takes the last byte: the END line.
                             OverCase{"in_the_exit_code", 1, false, 0},
                             // The last store's second instruction ends 3 bytes past the limit.
                             OverCase{"in_the_last_statement", 9, false, 1},
                             // The loop's closing jump passes the limit after its body fitted.
                             OverCase{"in_the_closing_code_of_a_loop", 10, true, 3}),
                         [](const testing::TestParamInfo<OverCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
