// Data declarations: the bytes of db and dw lines, the sizes names take from them, and the
// letter case of names.
#include <gtest/gtest.h>

#include "test_support.hpp"

namespace dosasm::testing {
namespace {

struct DataCase {
  const char* line;
  const char* bytes;
  bool initialized;
};

const DataCase kData[] = {
    {"x  db  0", "00", true},
    {"x  dw  00", "00 00", true},
    {"x  db  1,2,255", "01 02 FF", true},
    {"x  db  -1", "FF", true},
    {"x  dw  -2", "FE FF", true},
    {"x  dw  1000,0Ch", "E8 03 0C 00", true},
    {"x  db  13,10,'$'", "0D 0A 24", true},
    {"x  db  'it''s','$'", "69 74 27 73 24", true},
    {"x  db  '''','$'", "27 24", true},
    {"x  db  \"a'b\"", "61 27 62", true},
    {"x  dw  'ab'", "62 61", true},
    {"x  db  3 dup(1,2)", "01 02 01 02 01 02", true},
    {"x  db  2 dup(2 dup(' '),'$')", "20 20 24 20 20 24", true},
    {"x  db  6 dup(' ')", "20 20 20 20 20 20", true},
    {"x  dw  2 dup(0)", "00 00 00 00", true},
    {"x  dw  2 dup(?)", "00 00 00 00", false},
    {"x  db  ?", "00", false},
    {"   db  1", "01", true},
};

// Shown in test names instead of the bytes of the case.
void PrintTo(const DataCase& c, std::ostream* out) { *out << c.line; }

class DataTest : public ::testing::TestWithParam<DataCase> {};

TEST_P(DataTest, ProducesTheBytes) {
  const DataCase& c = GetParam();
  const Assembly assembly = assemble(frame({c.line}, {}));
  ASSERT_TRUE(assembly.ok()) << diagnosticsText(assembly);
  const Item* item = itemAtLine(assembly, 7);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(hex(item->bytes), c.bytes);
  EXPECT_EQ(item->initialized, c.initialized);
}

INSTANTIATE_TEST_SUITE_P(Lines, DataTest, ::testing::ValuesIn(kData));

// The compiler's data segment: a string variable, a string array and a word array, each
// placed right after the one before it.
TEST(DataLayoutTest, ItemsFollowEachOtherAndNamesKnowTheirOffsets) {
  const Assembly assembly =
      assemble(frame({"                    s  db  256 dup(' '),'$'",
                      "                   sv  db  3 dup(256 dup(' '),'$')",
                      "                    v  dw  10 dup(0)", "                 @1  db  'x','$'"},
                     {"                  lea  DI,sv", "                  mov  AX,v",
                      "                  mov  DX,offset @1"}));
  ASSERT_TRUE(assembly.ok()) << diagnosticsText(assembly);
  EXPECT_EQ(assembly.program.offsetOf(*assembly.program.find("sv")), 257u);
  EXPECT_EQ(assembly.program.offsetOf(*assembly.program.find("v")), 257u + 3 * 257);
  EXPECT_EQ(assembly.program.offsetOf(*assembly.program.find("@1")), 257u + 3 * 257 + 20);
  EXPECT_EQ(hex(itemAtLine(assembly, 19)->bytes), "8D 3E 01 01");
  EXPECT_EQ(hex(itemAtLine(assembly, 20)->bytes), "A1 04 04");
  EXPECT_EQ(hex(itemAtLine(assembly, 21)->bytes), "BA 18 04");
}

// Names, registers, mnemonics and directives are matched without regard to case; the
// compiler writes "@dy" for the cell declared "@dY" and "Proc" next to "endp".
TEST(DataLayoutTest, NamesIgnoreLetterCase) {
  const std::string text =
      "STACKSG SEGMENT PARA STACK 'Stack'\r\n DW 8 DUP(?)\r\nstacksg ENDS\r\n"
      "DataSg segment para 'Data'\r\n@dY dw 0\r\nDataSg ends\r\n"
      "CodeSg segment para 'Code'\r\n ASSUME cs:codesg,ds:DATASG,ss:StackSg\r\n"
      "Begin Proc FAR\r\nAgain: MOV @dy,cx\r\n Mov Ax,datasg\r\n JMP again\r\nbegin ENDP\r\n"
      "codesg ends\r\n END BEGIN";
  const Assembly assembly = assemble(text);
  ASSERT_TRUE(assembly.ok()) << diagnosticsText(assembly);
  EXPECT_EQ(hex(itemAtLine(assembly, 10)->bytes), "89 0E 00 00");
  EXPECT_EQ(hex(itemAtLine(assembly, 11)->bytes), "B8 01 00");
  EXPECT_EQ(hex(itemAtLine(assembly, 12)->bytes), "EB F7");
}

}  // namespace
}  // namespace dosasm::testing
