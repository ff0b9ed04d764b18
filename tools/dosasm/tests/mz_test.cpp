// The MZ executable: header fields, the relocation table and the load image.
#include <gtest/gtest.h>

#include "test_support.hpp"

namespace dosasm::testing {
namespace {

uint16_t wordAt(const std::vector<uint8_t>& bytes, size_t at) {
  return static_cast<uint16_t>(bytes.at(at) | (bytes.at(at + 1) << 8));
}

// The compiler's order: stack first, then data, then code, with far calls and the
// segment value of DataSg.
const char* const kStackFirst =
    "StackSg       segment  para stack 'Stack'\r\n"  // 0, 32 bytes
    "                   dw  16 dup(?)\r\n"
    "StackSg       ends\r\n"
    "DataSg        segment  para 'Data'\r\n"  // 20h, frame 2
    "                  msg  db  'hi','$'\r\n"
    "DataSg        ends\r\n"
    "CodeSg        segment  para 'Code'\r\n"  // 30h, frame 3
    "               assume  CS:CodeSg,DS:DataSg,SS:StackSg\r\n"
    "Sub1             proc  far\r\n"
    "                  ret\r\n"  // 0
    "Sub1             endp\r\n"
    "Begin            Proc  far\r\n"
    "                  mov  AX,DataSg\r\n"  // 1: B8 02 00
    "                  mov  DS,AX\r\n"      // 4
    "                 call  Sub1\r\n"       // 6: 9A 00 00 03 00
    "                  mov  AX,4C00h\r\n"   // 11
    "                  int  21h\r\n"        // 14
    "Begin            endp\r\n"
    "CodeSg           ends\r\n"
    "                  end Begin";

TEST(MzTest, HeaderOfTheCompilersSegmentOrder) {
  const Assembly assembly = assemble(kStackFirst);
  ASSERT_TRUE(assembly.ok()) << diagnosticsText(assembly);
  const std::vector<uint8_t>& file = assembly.exe.file;
  ASSERT_EQ(file.size(), 48u + 64u);  // 3 header paragraphs, image up to the code's end
  EXPECT_EQ(file[0], 'M');
  EXPECT_EQ(file[1], 'Z');
  EXPECT_EQ(wordAt(file, 2), 112);      // bytes in the last page
  EXPECT_EQ(wordAt(file, 4), 1);        // pages
  EXPECT_EQ(wordAt(file, 6), 2);        // relocations
  EXPECT_EQ(wordAt(file, 8), 3);        // header paragraphs
  EXPECT_EQ(wordAt(file, 10), 0);       // minimum allocation: nothing follows the image
  EXPECT_EQ(wordAt(file, 12), 0xFFFF);  // maximum allocation
  EXPECT_EQ(wordAt(file, 14), 0);       // SS: the stack segment
  EXPECT_EQ(wordAt(file, 16), 32);      // SP: its size
  EXPECT_EQ(wordAt(file, 20), 1);       // IP: Begin
  EXPECT_EQ(wordAt(file, 22), 3);       // CS: CodeSg
  EXPECT_EQ(wordAt(file, 24), 0x1C);    // relocation table
  EXPECT_EQ(wordAt(file, 26), 0);       // overlay
  // The relocations, offset then segment: the word of "mov AX,DataSg" and the segment
  // word of the far call.
  EXPECT_EQ(wordAt(file, 28), 2);
  EXPECT_EQ(wordAt(file, 30), 3);
  EXPECT_EQ(wordAt(file, 32), 9);
  EXPECT_EQ(wordAt(file, 34), 3);
  const size_t image = 48;
  for (size_t i = 0; i < 32; ++i) EXPECT_EQ(file[image + i], 0) << "stack byte " << i;
  EXPECT_EQ(file[image + 0x20], 'h');
  EXPECT_EQ(file[image + 0x22], '$');
  EXPECT_EQ(hex({file.begin() + image + 0x30, file.end()}),
            "CB B8 02 00 8E D8 9A 00 00 03 00 B8 00 4C CD 21");
  EXPECT_EQ(wordAt(file, image + 3 * 16 + 2), 2) << "DataSg frame at the first relocation";
  EXPECT_EQ(wordAt(file, image + 3 * 16 + 9), 3) << "CodeSg frame at the second relocation";
}

// A stack at the end is left out of the file and asked for as extra memory.
TEST(MzTest, TrailingStackBecomesMinimumAllocation) {
  const Assembly assembly = assemble(
      "DataSg segment para 'Data'\r\nmsg db 'hi','$'\r\nDataSg ends\r\n"  // 0, frame 0
      "CodeSg segment para 'Code'\r\n assume CS:CodeSg,DS:DataSg\r\n"     // 10h, frame 1
      "Begin proc far\r\n mov AX,DataSg\r\n ret\r\nBegin endp\r\nCodeSg ends\r\n"
      "StackSg segment para stack 'Stack'\r\n dw 32767 dup(?)\r\nStackSg ends\r\n"  // 20h
      " end Begin");
  ASSERT_TRUE(assembly.ok()) << diagnosticsText(assembly);
  const std::vector<uint8_t>& file = assembly.exe.file;
  ASSERT_EQ(file.size(), 32u + 20u);
  EXPECT_EQ(wordAt(file, 2), 52);
  EXPECT_EQ(wordAt(file, 4), 1);
  EXPECT_EQ(wordAt(file, 6), 1);
  EXPECT_EQ(wordAt(file, 8), 2);
  EXPECT_EQ(wordAt(file, 10), 4097);  // (20h + 65534 - 20 bytes), rounded up to paragraphs
  EXPECT_EQ(wordAt(file, 14), 2);
  EXPECT_EQ(wordAt(file, 16), 0xFFFE);
  EXPECT_EQ(wordAt(file, 20), 0);
  EXPECT_EQ(wordAt(file, 22), 1);
  EXPECT_EQ(wordAt(file, 28), 1);
  EXPECT_EQ(wordAt(file, 30), 1);
  EXPECT_EQ(hex({file.begin() + 32 + 16, file.end()}), "B8 00 00 CB");
}

// Segments of one class lie together, in the order their classes first appear; the file
// grows past one 512-byte page.
TEST(MzTest, SegmentsOfAClassAreGroupedAndPagesCounted) {
  const Assembly assembly = assemble(
      "Code1 segment para 'Code'\r\n assume CS:Code1\r\nBegin proc far\r\n db 600 dup(1)\r\n"
      " ret\r\nBegin endp\r\nCode1 ends\r\n"
      "StackSg segment para stack 'Stack'\r\n dw 8 dup(?)\r\nStackSg ends\r\n"
      "Code2 segment para 'CODE'\r\nHere db 5\r\nCode2 ends\r\n end Begin");
  ASSERT_TRUE(assembly.ok()) << diagnosticsText(assembly);
  const Program& program = assembly.program;
  EXPECT_EQ(program.segments[0].start, 0u);
  EXPECT_EQ(program.segments[2].start, 608u);  // Code2 right after Code1 (601 bytes)
  EXPECT_EQ(program.segments[1].start, 624u);  // the stack after both
  const std::vector<uint8_t>& file = assembly.exe.file;
  EXPECT_EQ(file.size(), 32u + 609u);  // the trailing stack is not in the file
  EXPECT_EQ(wordAt(file, 2), (32 + 609) % 512);
  EXPECT_EQ(wordAt(file, 4), 2);
  EXPECT_EQ(wordAt(file, 14), 39);  // 624 / 16
  EXPECT_EQ(wordAt(file, 16), 16);
  EXPECT_EQ(file[32 + 608], 5);
}

}  // namespace
}  // namespace dosasm::testing
