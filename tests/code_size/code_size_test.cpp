// The code size counted as the output is written, against the assembler, and
// the compiler's refusal of a program whose code does not fit one segment.
//   - Every program at hand (the cases that compile, the examples and
//     dosasm's sample programs), unchecked and checked: the count the
//     emitter ends with is the CodeSg size dosasm lays out.
//   - Each drawing routine: the bytes it is counted as are the bytes dosasm
//     lays out for it.
//   - A table of instructions written through the emitter that the programs
//     may not reach (jump reach at its edge, constants at the edge of the
//     byte form, every kind of operand): the emitter's count is dosasm's.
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

#include "assembler.hpp"
#include "codegen/codegen.h"
#include "codegen/emitter.h"
#include "codegen/runtime_routines.h"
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
  std::uint32_t assembler = 0;
  bool assembled = false;
  std::string first_error;
};

Sizes Assemble(const std::string& assembly) {
  Sizes sizes;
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

Emitted CompileCounting(const std::string& source, bool checked = false) {
  tc::Lexicon lexicon;
  std::string tokens;
  tc::InputFile in{std::string_view(source)};
  tc::OutputFile token_file(&tokens);
  tc::ScanSource(in, token_file, lexicon);
  token_file.Close();
  tc::VariableTable variables;
  tc::MemoryConsole console("");
  tc::ReadDeclarations(tc::InputFile(std::string_view(tokens)), lexicon, variables, console,
                       checked);
  Emitted emitted;
  tc::OutputFile out(&emitted.assembly);
  tc::Pass3Options options;
  options.checked = checked;
  emitted.code_bytes = tc::GenerateAssembly(lexicon, variables, out,
                                            tc::InputFile(std::string_view(tokens)), options);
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
  for (const char* folder : {CODE_SIZE_SAMPLE_PROGRAMS, CODE_SIZE_EXAMPLES}) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.path().extension() == ".pas") sources.push_back(entry.path());
    }
  }
  ASSERT_GT(sources.size(), golden);
  // Unchecked, and with the run-time checks of indexes and divisors.
  for (bool checked : {false, true}) {
    for (const fs::path& source : sources) {
      Emitted emitted = CompileCounting(ReadFile(source), checked);
      ASSERT_TRUE(EndsWith(emitted.assembly, "end Begin")) << source;
      Sizes sizes = Assemble(emitted.assembly);
      EXPECT_TRUE(sizes.assembled) << source << " checked " << checked << ": " << sizes.first_error;
      EXPECT_EQ(emitted.code_bytes, sizes.assembler) << source << " checked " << checked;
    }
  }
}

// A program that draws with every routine: each routine's bytes, as the
// emitter counts them, are what dosasm lays out from its procedure's start
// to the next one's.
TEST(CodeSizeCount, EachRoutineTakesTheBytesItIsCountedAs) {
  const std::string assembly = CompiledAssembly(
      "BEGIN\r\nINITGRAPH;\r\nCIRCLE(1,2,3,4);\r\nLINE(1,2,3,4,5);\r\n"
      "RECTANGLE(1,2,3,4,5);\r\nSMALLFLOOD(1,2,3);\r\nEND.\r\n");
  dosasm::Assembly result = dosasm::assemble(assembly);
  ASSERT_TRUE(result.ok()) << result.diagnostics.front().message;
  const dosasm::Symbol* main = result.program.find("Begin");
  ASSERT_NE(main, nullptr);
  const auto& routines = tc::kRuntimeRoutines;
  for (std::size_t i = 0; i < std::size(routines); ++i) {
    const std::string name(routines[i].head.substr(0, routines[i].head.find(' ')));
    const std::string next =
        i + 1 < std::size(routines)
            ? std::string(routines[i + 1].head.substr(0, routines[i + 1].head.find(' ')))
            : "Begin";
    const dosasm::Symbol* start = result.program.find(name);
    const dosasm::Symbol* end = result.program.find(next);
    ASSERT_TRUE(start != nullptr && end != nullptr) << name;
    EXPECT_EQ(routines[i].bytes, result.program.offsetOf(*end) - result.program.offsetOf(*start))
        << name;
  }
}

// Instructions written through the emitter inside a frame of two variables,
// a far procedure ahead of the code and a label at its start; the emitter's
// count against dosasm's layout.
struct Forms {
  std::string assembly;
  std::uint32_t counted = 0;
};

template <typename Write>
Forms WriteForms(Write write) {
  Forms forms;
  tc::OutputFile file(&forms.assembly);
  tc::Emitter out(file);
  for (const char* line :
       {"StackSg       segment  para stack 'Stack'", "                   dw  16 dup(?)",
        "StackSg       ends", "DataSg        segment  para 'Data'", "                   b  db  0",
        "                   w  dw  00", "DataSg        ends", "CodeSg        segment  para 'Code'",
        "               assume  CS:CodeSg,DS:DataSg,SS:StackSg", "Far1             proc  far",
        "                  ret", "Far1             endp", "Begin            Proc  far"}) {
    out.Line(line);
  }
  out.AddCode(1);  // the ret of Far1
  tc::Label back("Back");
  out.Place(back);
  write(out, back);
  out.Line("Ahead:");
  out.Instruction(tc::kRet);
  out.Line("Begin            endp");
  out.Line("CodeSg           ends");
  out.Line("                  end Begin");
  file.Close();
  forms.counted = out.code_bytes();
  return forms;
}

using tc::AX;
using tc::BX;
using tc::Imm;

void Filler(tc::Emitter& out, int count) {
  for (int i = 0; i < count; ++i) out.Mov(AX, BX);  // two bytes each
}

struct FormCase {
  const char* name;
  void (*write)(tc::Emitter& out, const tc::Label& back);
};

class InstructionForms : public testing::TestWithParam<FormCase> {};

TEST_P(InstructionForms, CountedAsTheAssemblerLaysThemOut) {
  Forms forms = WriteForms(GetParam().write);
  Sizes sizes = Assemble(forms.assembly);
  ASSERT_TRUE(sizes.assembled) << sizes.first_error << "\n" << forms.assembly;
  EXPECT_EQ(forms.counted, sizes.assembler) << forms.assembly;
}

const tc::Arg kB = tc::Named("b", 1), kW = tc::Named("w", 2);
const tc::Label kAhead("Ahead"), kFar1("Far1", 0, true);

INSTANTIATE_TEST_SUITE_P(
    Table, InstructionForms,
    testing::Values(
        // "Back" is 63 two-byte lines behind: the jmp's end is 128 bytes on.
        FormCase{"backward_jmp_at_reach",
                 [](tc::Emitter& out, const tc::Label& back) {
                   Filler(out, 63);
                   out.Jump(tc::kJmp, back);
                 }},
        FormCase{"backward_jmp_past_reach",
                 [](tc::Emitter& out, const tc::Label& back) {
                   Filler(out, 64);
                   out.Jump(tc::kJmp, back);
                 }},
        FormCase{"jumps_ahead_and_calls",
                 [](tc::Emitter& out, const tc::Label& back) {
                   out.Jump(tc::kJmp, kAhead);
                   out.Jump(tc::kJne, kAhead);
                   out.Jump(tc::kLoop, back);
                   out.Jump(tc::kCall, kFar1);
                   out.Jump(tc::kCall, tc::Label("Later", 0, true));  // a far procedure not placed
                   out.Line("Later            proc  far");
                   out.Instruction(tc::kRet);
                   out.Line("Later            endp");
                 }},
        FormCase{"byte_form_edges",
                 [](tc::Emitter& out, const tc::Label&) {
                   out.Cmp(BX, Imm(127));
                   out.Cmp(BX, Imm(128));
                   out.Cmp(BX, Imm(-128));
                   out.Cmp(BX, Imm(-129));
                   out.Add(kW, Imm(-1));
                   out.Cmp(kW, Imm(15000));
                   out.Cmp(kB, Imm("'-'", '-'));
                   out.Sub(AX, Imm(300));
                   out.Cmp(tc::AL, Imm(13));
                   out.Add(tc::DI, Imm(5));
                   out.Cmp(BX, Imm(255));
                 }},
        FormCase{"memory_forms",
                 [](tc::Emitter& out, const tc::Label&) {
                   out.Mov(kW, Imm(1));
                   out.Mov(kB, Imm(1));
                   out.Mov(tc::NamedAtBX("w", 2), Imm(0));
                   out.Mov(tc::NamedAtBX("b", 1), Imm(0));
                   out.Mov(AX, kW);
                   out.Mov(kW, AX);
                   out.Mov(BX, kW);
                   out.Mov(tc::AL, kB);
                   out.Mov(kB, tc::AL);
                   out.Mov(tc::AL, tc::Indirect("[SI+BX]", true, true, false, 0));
                   out.Mov(tc::Indirect("[DI-1]", false, false, true, -1), tc::BH);
                   out.Mov(tc::Indirect("[DI+200]", false, false, true, 200), tc::BH);
                   out.Mov(BX, tc::kAtDI);
                   out.Mov(tc::kAtDI, tc::AL);
                   out.Lea(tc::SI, tc::Named("w", 2, "+1"));
                   out.Lea(tc::DI, tc::Named("b", 1, "-1"));
                   out.Lea(tc::SI, tc::NamedAtBX("b", 1));
                   out.Inc(kW);
                   out.Neg(tc::NamedAtBX("w", 2));
                   out.Mul(kW);
                   out.Mul(BX);
                   out.Div(BX);
                   out.Push(kW);
                   out.Pop(kW);
                 }},
        FormCase{"registers_and_constants",
                 [](tc::Emitter& out, const tc::Label&) {
                   out.Push(tc::DS);
                   out.Sub(AX, AX);
                   out.Mov(AX, tc::Frame("DataSg"));
                   out.Mov(tc::DS, AX);
                   out.Mov(AX, Imm("4C00h", 0x4C00));
                   out.Int(Imm("21h", 0x21));
                   out.Mov(AX, Imm("'ab'", 0x6162));
                   out.Mov(tc::DX, tc::Offset("offset ", "w"));
                   out.Inc(tc::CX);
                   out.Dec(tc::CL);
                   out.Xor(BX, BX);
                   out.Instruction(tc::kOr, tc::DL, Imm("30h", 0x30));
                   out.Instruction(tc::kAnd, AX, Imm("000Fh", 0x0F));
                   out.Mov(tc::Spelled(tc::AH, "   ah"), Imm("0ch", 0x0C));
                   out.Push(tc::CX);
                   out.Pop(tc::DX);
                 }}),
    [](const testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });

// Three lines of 2, 3 and 1 bytes, written as a block laid out once.
void ThreeLines(tc::Emitter& out) {
  out.Mov(AX, BX);
  out.Mov(BX, Imm(10));
  out.Instruction(tc::kPush, AX);
}

TEST(FixedLines, WrittenAsTheSameLinesWrittenOneByOne) {
  static const tc::FixedLines kThree(ThreeLines);
  Forms block = WriteForms([](tc::Emitter& out, const tc::Label&) {
    out.Lines(kThree);
    out.Lines(kThree);
  });
  Forms single = WriteForms([](tc::Emitter& out, const tc::Label&) {
    ThreeLines(out);
    ThreeLines(out);
  });
  EXPECT_EQ(block.assembly, single.assembly);
  EXPECT_EQ(block.counted, single.counted);
  Sizes sizes = Assemble(block.assembly);
  ASSERT_TRUE(sizes.assembled) << sizes.first_error << "\n" << block.assembly;
  EXPECT_EQ(block.counted, sizes.assembler);
}

// Near the segment limit a block stops the count where its lines written
// singly stop it, with the same code line: the limit passed before the
// block, by its first, second or last line, or not at all.
TEST(FixedLines, StopTheCountAtTheLimitAsSingleLinesDo) {
  static const tc::FixedLines kThree(ThreeLines);
  for (int room : {-1, 0, 1, 2, 3, 4, 5, 6, 7}) {
    std::string block_text, single_text;
    tc::OutputFile block_file(&block_text), single_file(&single_text);
    tc::Emitter block(block_file), single(single_file);
    for (tc::Emitter* out : {&block, &single}) {
      out->SetCodeLine(3);
      out->AddCode(static_cast<std::uint32_t>(static_cast<int>(tc::kSegmentLimit) - room));
      out->SetCodeLine(7);
    }
    block.Lines(kThree);
    ThreeLines(single);
    block_file.Close();
    single_file.Close();
    EXPECT_EQ(block_text, single_text) << room;
    EXPECT_EQ(block.code_bytes(), single.code_bytes()) << room;
    EXPECT_EQ(block.past_limit(), room < 6) << room;
    EXPECT_EQ(block.line_past_limit(), single.line_past_limit()) << room;
  }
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
  return Assemble(CompiledAssembly(source)).assembler;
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
    Sizes sizes = Assemble(run.assembly);
    EXPECT_TRUE(sizes.assembled) << binary << ": " << sizes.first_error;
    EXPECT_EQ(sizes.assembler, tc::kSegmentLimit) << binary;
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
