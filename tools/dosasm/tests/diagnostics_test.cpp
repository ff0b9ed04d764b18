// What dosasm refuses: each case names the line and the message, and no executable is made.
#include <gtest/gtest.h>

#include "test_support.hpp"

namespace dosasm::testing {
namespace {

// Feeds faulty source text to the assembler and checks the line and wording of the diagnostics
// that come back. Single faults are table rows placed in an otherwise correct frame, so the
// expected line is computed from the number of data lines before it. Faults in the structure of a
// file need complete texts, with the expected line written in the table. For both tables no
// executable bytes may result. Two further tests cover nesting depth, where shallower lines must
// still assemble, and several faults in one text.
struct Refusal {
  // Becomes the last part of the test's name, so it has to be unique in the table and free of
  // blanks and punctuation.
  const char* name;
  const char* data;  // an extra data line after the standard ones, or ""
  const char* code;  // a code line, or ""
  bool onDataLine;   // the message belongs to the extra data line, else to the code line
  // The test searches for this inside the real message, so a row may give just the telling words.
  const char* message;
};

const Refusal kRefusals[] = {
    {"UnknownMnemonic", "", "                 movx  AX,BX", false, "unknown instruction 'MOVX'"},
    {"LaterProcessorInstruction", "", "                movzx  AX,BL", false, "unknown instruction"},
    {"ByteRegisterWithWordVariable", "", "                  mov  AL,wv", false,
     "operand sizes do not match: a byte and a word"},
    {"WordRegisterWithByteVariable", "", "                  mov  AX,bv", false,
     "operand sizes do not match: a word and a byte"},
    {"WordVariableFromByteRegister", "", "                  add  wv,AL", false,
     "operand sizes do not match"},
    {"RegistersOfTwoSizes", "", "                  mov  AX,BL", false,
     "operand sizes do not match"},
    {"MemoryWithoutSize", "", "                  inc  [DI]", false, "operand size is not known"},
    {"ConstantIntoMemoryWithoutSize", "", "                  mov  [DI],0", false,
     "operand size is not known"},
    {"UndefinedName", "", "                  mov  AX,nothere", false, "undefined symbol 'nothere'"},
    {"UndefinedJumpTarget", "", "                  jmp  Nowhere", false,
     "undefined symbol 'Nowhere'"},
    {"TwiceDefinedLabel", "", "Back:", false, "'Back' is already defined (line 19)"},
    {"TwiceDefinedVariable", "                   wv  dw  1", "", true,
     "'wv' is already defined (line 8)"},
    {"NamesDifferOnlyInCase", "                   WV  db  1", "", true, "'WV' is already defined"},
    {"ReservedWordAsName", "                    c  db  0", "", true, "'c' is a reserved word"},
    {"ByteConstantTooLarge", "", "                  mov  AL,256", false,
     "constant 256 does not fit in a byte"},
    {"ByteConstantTooSmall", "", "                  mov  bv,-129", false,
     "constant -129 does not fit in a byte"},
    {"WordConstantTooLarge", "", "                  mov  AX,65536", false,
     "constant 65536 does not fit in a word"},
    {"CharacterConstantTooLong", "", "                  mov  AX,'abc'", false,
     "more than two characters"},
    {"TwoCharactersIntoAByte", "", "                  mov  AL,'ab'", false,
     "constant 24930 does not fit in a byte"},
    {"DataByteTooLarge", "                    x  db  256", "", true,
     "value 256 does not fit in a byte"},
    {"DataWordTooLarge", "                    x  dw  65536", "", true,
     "value 65536 does not fit in a word"},
    {"InterruptNumberTooLarge", "", "                  int  256", false,
     "interrupt number out of range"},
    {"AccumulatorAsAddress", "", "                  mov  AX,[AX]", false,
     "only BX, BP, SI and DI can address memory"},
    {"TwoBaseRegisters", "", "                  mov  AX,[BX+BP]", false,
     "at most one of BX, BP and one of SI, DI"},
    {"TwoIndexRegisters", "", "                  mov  AL,[SI+DI]", false,
     "at most one of BX, BP and one of SI, DI"},
    {"RegisterOutsideBrackets", "", "                  mov  AX,arr+BX", false,
     "invalid use of register BX"},
    {"PushConstant", "", "                 push  5", false, "cannot push a constant"},
    {"PushByteRegister", "", "                 push  AL", false, "PUSH takes a word operand"},
    {"PopByteVariable", "", "                  pop  bv", false, "POP takes a word operand"},
    {"ConstantAsDestination", "", "                  mov  5,AX", false,
     "a constant cannot be a destination"},
    {"MemoryToMemory", "", "                  mov  wv,arr", false,
     "both operands cannot be memory"},
    {"MissingOperand", "", "                  add  AX", false, "ADD takes 2 operands"},
    {"OffsetWithoutName", "", "                  mov  AX,offset", false, "operand expected"},
    {"LaterProcessorRegister", "", "                  mov  EAX,1", false, "no register EAX"},
    {"ShiftByMoreThanOne", "", "                  shl  AX,2", false, "by 1 or by CL only"},
    {"LeaOfARegister", "", "                  lea  AX,BX", false, "lea needs a word register"},
    {"SegmentRegisterFromConstant", "", "                  mov  ES,5", false,
     "a segment register is loaded from a word register"},
    {"VariableAsJumpTarget", "", "                  jmp  bv", false,
     "an indirect jump or call needs a word register or memory word"},
    {"CodeLabelAsData", "", "                  mov  AX,Back", false, "'Back' is a code label"},
    {"MissingClosingQuote", "", "                  mov  AL,'a", false, "missing closing quote"},
    {"TwoLabelsOnALine", "", "One: Two: nop", false, "two labels on one line"},
};

// Shown in test names instead of the bytes of the case.
void PrintTo(const Refusal& c, std::ostream* out) { *out << c.name; }

class RefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusalTest, NamesTheLineAndWritesNoExecutable) {
  const Refusal& r = GetParam();
  auto data = standardData();
  // An empty string means that the row has no such line. Pushing it anyway would add a blank line
  // and move the code down by one.
  if (*r.data) data.push_back(r.data);
  std::vector<std::string> code;
  if (*r.code) code.push_back(r.code);
  const Assembly assembly = assemble(frame(data, code));
  const int line = r.onDataLine ? 6 + static_cast<int>(data.size())
                                : kFirstCodeLine + static_cast<int>(data.size());
  // One fault must not draw further messages after it. Being an ASSERT, this also stops the test
  // before it indexes an empty list.
  ASSERT_EQ(assembly.diagnostics.size(), 1u) << diagnosticsText(assembly);
  EXPECT_EQ(assembly.diagnostics[0].line, line) << diagnosticsText(assembly);
  EXPECT_NE(assembly.diagnostics[0].message.find(r.message), std::string::npos)
      << assembly.diagnostics[0].message;
  // A refused source must leave nothing that could be written out and run.
  EXPECT_TRUE(assembly.exe.file.empty());
}

// googletest calls this for each row, so that a failing test shows the row's name instead of its
// index.
std::string refusalName(const ::testing::TestParamInfo<Refusal>& info) { return info.param.name; }

// The prefix makes this suite Lines/RefusalTest, so the plain tests named RefusalTest below are
// listed as a suite of their own.
INSTANTIATE_TEST_SUITE_P(Lines, RefusalTest, ::testing::ValuesIn(kRefusals), refusalName);

// Nesting that no compiler output has is refused, not followed to the end of the stack.
TEST(RefusalTest, DeepNestingIsRefused) {
  // An empty message marks a line that must assemble; data tells which part of the frame takes the
  // line.
  struct Deep {
    std::string line;
    bool data;
    const char* message;
  };
  // dups(2) gives 1 dup(1 dup(0)). Each level repeats once, so the data stays one byte long at any
  // depth, and depth is the one thing that can be refused.
  auto dups = [](int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += "1 dup(";
    return text + "0" + std::string(static_cast<size_t>(levels), ')');
  };
  // The dup limit is pinned exactly: 16 levels pass and 17 fail. For parentheses 60 pass and 65
  // fail, which leaves the exact limit open between them. Minus signs nest without a closing
  // character, so the last row makes sure that they count towards the depth as well.
  const Deep cases[] = {
      {"                    x  db  " + dups(16), true, ""},
      {"                    x  db  " + dups(17), true, "dup nested too deeply"},
      {"                  mov  AX," + std::string(60, '(') + "1" + std::string(60, ')'), false, ""},
      {"                  mov  AX," + std::string(65, '(') + "1" + std::string(65, ')'), false,
       "expression nested too deeply"},
      {"                  mov  AX," + std::string(100000, '-') + "1", false,
       "expression nested too deeply"},
  };
  for (const Deep& c : cases) {
    // One of the two lists gets the line and the other stays empty. The expected line therefore
    // needs no shift: 7 for data, kFirstCodeLine for code.
    const std::vector<std::string> data =
        c.data ? std::vector<std::string>{c.line} : std::vector<std::string>{};
    const std::vector<std::string> code =
        c.data ? std::vector<std::string>{} : std::vector<std::string>{c.line};
    const Assembly assembly = assemble(frame(data, code));
    if (*c.message == '\0') {
      EXPECT_TRUE(assembly.ok()) << diagnosticsText(assembly);
      // An accepted line has no diagnostics, so the checks below must not run for it.
      continue;
    }
    ASSERT_EQ(assembly.diagnostics.size(), 1u) << diagnosticsText(assembly);
    EXPECT_EQ(assembly.diagnostics[0].line, c.data ? 7 : kFirstCodeLine);
    // Compared in full, unlike the table rows, which give a part of the message.
    EXPECT_EQ(assembly.diagnostics[0].message, c.message);
  }
}

// Errors of the file as a whole, reported at the line where they show.
struct FileRefusal {
  const char* name;
  // Passed to assemble as it stands, without frame, so each row brings its own segments and end
  // line, apart from what it leaves out as the fault.
  const char* text;
  // Counted from 1, with each \r\n in the text ending a line.
  int line;
  const char* message;
};

const FileRefusal kFileRefusals[] = {
    {"NoEndDirective",
     "S segment para stack 'Stack'\r\n dw 4 dup(?)\r\nS ends\r\nCode segment para 'Code'\r\n"
     "Begin proc far\r\n ret\r\nBegin endp\r\nCode ends",
     8, "end directive missing"},
    {"SegmentNotClosed",
     "S segment para stack 'Stack'\r\n dw 4 dup(?)\r\nS ends\r\nCode segment para 'Code'\r\n"
     "Begin proc far\r\n ret\r\nBegin endp\r\n end Begin",
     8, "segment Code is not closed"},
    {"ProcedureNotClosed",
     "S segment para stack 'Stack'\r\n dw 4 dup(?)\r\nS ends\r\nCode segment para 'Code'\r\n"
     "Begin proc far\r\n ret\r\nCode ends\r\n end Begin",
     7, "procedure Begin is not closed"},
    {"NoStackSegment",
     "Code segment para 'Code'\r\nBegin proc far\r\n ret\r\nBegin endp\r\nCode ends\r\n end Begin",
     6, "no segment is declared 'stack'"},
    {"EntryIsAVariable",
     "S segment para stack 'Stack'\r\n dw 4 dup(?)\r\nS ends\r\nD segment para 'Data'\r\n"
     "x db 0\r\nD ends\r\n end x",
     7, "entry point 'x' is not a code label"},
    {"EntryUndefined",
     "S segment para stack 'Stack'\r\n dw 4 dup(?)\r\nS ends\r\nCode segment para 'Code'\r\n"
     "Begin proc far\r\n ret\r\nBegin endp\r\nCode ends\r\n end Start",
     9, "entry point 'Start' is not a code label"},
    {"InstructionOutsideSegments", "S segment para stack 'Stack'\r\nS ends\r\n ret\r\n end S", 3,
     "instruction outside of any segment"},
    {"VariableWithoutAssume",
     "S segment para stack 'Stack'\r\n dw 4 dup(?)\r\nS ends\r\nD segment para 'Data'\r\n"
     "x db 0\r\nD ends\r\nCode segment para 'Code'\r\nBegin proc far\r\n mov AL,x\r\nBegin endp\r\n"
     "Code ends\r\n end Begin",
     9, "no segment register is assumed to D"},
    {"JumpIntoAnotherSegment",
     "S segment para stack 'Stack'\r\n dw 4 dup(?)\r\nS ends\r\nC1 segment para 'Code'\r\n"
     "There:\r\n nop\r\nC1 ends\r\nC2 segment para 'Code'\r\nBegin proc far\r\n jne There\r\n"
     "Begin endp\r\nC2 ends\r\n end Begin",
     10, "in another segment"},
    {"UnknownSegmentAttribute", "S segment para stack 'Stack' flat\r\nS ends\r\n end S", 1,
     "unknown segment attribute 'flat'"},
    {"WrongEndsName", "S segment para stack 'Stack'\r\n dw 4 dup(?)\r\nT ends\r\n end S", 3,
     "'T ends' does not close the open segment"},
};

// Shown in test names instead of the bytes of the case.
void PrintTo(const FileRefusal& c, std::ostream* out) { *out << c.name; }

class FileRefusalTest : public ::testing::TestWithParam<FileRefusal> {};

// A structural fault may bring other messages after it, so the first one is checked and their
// number is left open.
TEST_P(FileRefusalTest, NamesTheLine) {
  const FileRefusal& r = GetParam();
  const Assembly assembly = assemble(r.text);
  ASSERT_FALSE(assembly.ok());
  EXPECT_EQ(assembly.diagnostics[0].line, r.line) << diagnosticsText(assembly);
  EXPECT_NE(assembly.diagnostics[0].message.find(r.message), std::string::npos)
      << diagnosticsText(assembly);
  EXPECT_TRUE(assembly.exe.file.empty());
}

// Takes the TestParamInfo of its own row type, so refusalName cannot serve both suites.
std::string fileRefusalName(const ::testing::TestParamInfo<FileRefusal>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Files, FileRefusalTest, ::testing::ValuesIn(kFileRefusals),
                         fileRefusalName);

// Every faulty line is reported, in line order, and a jump distance is not reported when
// an earlier error has made the offsets unreliable.
TEST(RefusalTest, ReportsEveryFaultyLineInOrder) {
  // Three of the seven lines must be reported: a byte register with a word variable, an unknown
  // mnemonic, and 300h, which is 768, for a byte register. The same 300h fits AX, so the sixth
  // line stays quiet. The jne has to cross 200 bytes, more than the 127 that a short jump reaches
  // forward, and would be a fault by itself.
  const Assembly assembly = assemble(frame(standardData(), {
                                                               "                  mov  AL,wv",
                                                               "                 bogus",
                                                               "                  jne  Distant",
                                                               "                   db  200 dup(0)",
                                                               "Distant:",
                                                               "                  mov  AX,300h",
                                                               "                  mov  AL,300h",
                                                           }));
  // The five standard data lines push the first code line down by five.
  const int first = kFirstCodeLine + 5;
  // A fourth entry would mean that the jump distance or the valid mov AX,300h was reported too.
  ASSERT_EQ(assembly.diagnostics.size(), 3u) << diagnosticsText(assembly);
  EXPECT_EQ(assembly.diagnostics[0].line, first);
  EXPECT_EQ(assembly.diagnostics[1].line, first + 1);
  // The seventh line comes right after the first two in the list, which shows that checking goes
  // on past a faulty line.
  EXPECT_EQ(assembly.diagnostics[2].line, first + 6);
}

}  // namespace
}  // namespace dosasm::testing
