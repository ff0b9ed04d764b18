// Every instruction form the compiler writes, assembled in a small program and checked twice:
// against the bytes MASM produces for it and against what Capstone reads back from them.
#include <gtest/gtest.h>

#include "test_support.hpp"

namespace dosasm::testing {
namespace {

// One row of the table. The two expected strings catch different mistakes: 8B C3 and 89 D8 both
// read back as "mov ax, bx", so only the byte column pins which encoding is chosen, while
// Capstone's text shows that the bytes mean what the line says.
struct Form {
  // Goes into the program unchanged, so it may name only what the frame and standardData() define:
  // bv, wv, arr, barr, txt, DataSg, Far1, Back, Ahead.
  const char* line;      // as the compiler writes it (any leading spaces)
  // Compared as text with the result of hex(), so it needs uppercase digit pairs with one space
  // between them. Words stand low byte first: 'ab' is the value 6162h and appears as 62 61.
  const char* bytes;     // the encoding MASM chooses
  // Jump targets are absolute here, not distances: "74 00" at offset 1 ends at 3, so it reads "je
  // 3", and "75 FE" goes two back from 3 and reads "jne 1". Capstone's own spelling counts, such
  // as "retf" for CB or "jne" for a jnz line.
  const char* capstone;  // Capstone's reading of those bytes at offset 1 of CodeSg
};

// Offsets: bv 0, wv 1, arr 3, barr 17h, txt 1Bh; DataSg frame 2, CodeSg frame 4. The line
// under test starts at offset 1 of CodeSg, right after the label Back; Far1 is at 0.
const Form kForms[] = {
    // register and register
    {"mov  AX,BX", "8B C3", "mov ax, bx"},
    {"mov  AL,BL", "8A C3", "mov al, bl"},
    {"mov  DH,BL", "8A F3", "mov dh, bl"},
    {"mov  DS,AX", "8E D8", "mov ds, ax"},
    {"add  AX,BX", "03 C3", "add ax, bx"},
    {"sub  BX,AX", "2B D8", "sub bx, ax"},
    {"cmp  BX,AX", "3B D8", "cmp bx, ax"},
    {"cmp  BL,AL", "3A D8", "cmp bl, al"},
    {"xor  AX,AX", "33 C0", "xor ax, ax"},
    {"sub  AX,AX", "2B C0", "sub ax, ax"},
    // register and constant
    {"mov  AX,5", "B8 05 00", "mov ax, 5"},
    {"mov  AX,4C00h", "B8 00 4C", "mov ax, 0x4c00"},
    {"mov  AX,0600h", "B8 00 06", "mov ax, 0x600"},
    {"mov  AX,'x'", "B8 78 00", "mov ax, 0x78"},
    {"mov  AX,'ab'", "B8 62 61", "mov ax, 0x6162"},
    {"mov  AX,''''", "B8 27 00", "mov ax, 0x27"},
    {"mov  AX,65535", "B8 FF FF", "mov ax, 0xffff"},
    {"mov  AL,' '", "B0 20", "mov al, 0x20"},
    {"mov  AL,'$'", "B0 24", "mov al, 0x24"},
    {"mov     ah,0ch", "B4 0C", "mov ah, 0xc"},
    {"mov  BH,'-'", "B7 2D", "mov bh, 0x2d"},
    {"mov  BH,07", "B7 07", "mov bh, 7"},
    {"mov  CX,0000", "B9 00 00", "mov cx, 0"},
    {"mov  DX,184Fh", "BA 4F 18", "mov dx, 0x184f"},
    {"mov  AX,DataSg", "B8 02 00", "mov ax, 2"},
    {"mov  DX,offset txt", "BA 1B 00", "mov dx, 0x1b"},
    {"add  AX,2", "05 02 00", "add ax, 2"},
    {"add  DI,5", "83 C7 05", "add di, 5"},
    {"sub  AX,257", "2D 01 01", "sub ax, 0x101"},
    {"and  AX,000Fh", "25 0F 00", "and ax, 0xf"},
    {"or  DL,30h", "80 CA 30", "or dl, 0x30"},
    {"cmp  AL,13", "3C 0D", "cmp al, 0xd"},
    {"cmp  AL,'-'", "3C 2D", "cmp al, 0x2d"},
    {"cmp  AX,0", "3D 00 00", "cmp ax, 0"},
    {"cmp  BX,255", "81 FB FF 00", "cmp bx, 0xff"},
    {"cmp  CX,319", "81 F9 3F 01", "cmp cx, 0x13f"},
    {"cmp  CX,1", "83 F9 01", "cmp cx, 1"},
    {"cmp  BX,0FF80h", "83 FB 80", "cmp bx, -0x80"},
    {"add  CX,0FFFFh", "83 C1 FF", "add cx, -1"},
    // register and memory
    {"mov  AX,wv", "A1 01 00", "mov ax, word ptr [1]"},
    {"mov  AL,bv", "A0 00 00", "mov al, byte ptr [0]"},
    {"mov  CX,wv", "8B 0E 01 00", "mov cx, word ptr [1]"},
    {"mov  BX,[DI]", "8B 1D", "mov bx, word ptr [di]"},
    {"mov  BL,[DI]", "8A 1D", "mov bl, byte ptr [di]"},
    {"mov  AL,[SI]", "8A 04", "mov al, byte ptr [si]"},
    {"mov  AL,[SI+BX]", "8A 00", "mov al, byte ptr [bx + si]"},
    {"add  AX,wv", "03 06 01 00", "add ax, word ptr [1]"},
    {"cmp  AL,bv", "3A 06 00 00", "cmp al, byte ptr [0]"},
    {"mov  AX,arr+2", "A1 05 00", "mov ax, word ptr [5]"},
    // memory and register
    {"mov  wv,AX", "A3 01 00", "mov word ptr [1], ax"},
    {"mov  bv,AL", "A2 00 00", "mov byte ptr [0], al"},
    {"mov  wv,DX", "89 16 01 00", "mov word ptr [1], dx"},
    {"mov  [DI],AL", "88 05", "mov byte ptr [di], al"},
    {"mov  [DI],DL", "88 15", "mov byte ptr [di], dl"},
    {"mov  [DI-1],BH", "88 7D FF", "mov byte ptr [di - 1], bh"},
    {"mov  arr[BX],AX", "89 87 03 00", "mov word ptr [bx + 3], ax"},
    {"mov  barr[BX],AL", "88 87 17 00", "mov byte ptr [bx + 0x17], al"},
    {"add  wv,AX", "01 06 01 00", "add word ptr [1], ax"},
    {"add  bv,AL", "00 06 00 00", "add byte ptr [0], al"},
    {"sub  wv,AX", "29 06 01 00", "sub word ptr [1], ax"},
    {"add  arr[BX],AX", "01 87 03 00", "add word ptr [bx + 3], ax"},
    // memory and constant
    {"mov  wv,0", "C7 06 01 00 00 00", "mov word ptr [1], 0"},
    {"mov  bv,1", "C6 06 00 00 01", "mov byte ptr [0], 1"},
    {"mov  wv,-1", "C7 06 01 00 FF FF", "mov word ptr [1], 0xffff"},
    {"mov  arr[BX],0", "C7 87 03 00 00 00", "mov word ptr [bx + 3], 0"},
    {"mov  barr[BX],0", "C6 87 17 00 00", "mov byte ptr [bx + 0x17], 0"},
    {"mov  bv,'-'", "C6 06 00 00 2D", "mov byte ptr [0], 0x2d"},
    {"cmp  wv,0", "83 3E 01 00 00", "cmp word ptr [1], 0"},
    {"cmp  wv,15000", "81 3E 01 00 98 3A", "cmp word ptr [1], 0x3a98"},
    {"cmp  bv,'-'", "80 3E 00 00 2D", "cmp byte ptr [0], 0x2d"},
    // one operand
    {"inc  wv", "FF 06 01 00", "inc word ptr [1]"},
    {"dec  wv", "FF 0E 01 00", "dec word ptr [1]"},
    {"inc  bv", "FE 06 00 00", "inc byte ptr [0]"},
    {"dec  bv", "FE 0E 00 00", "dec byte ptr [0]"},
    {"neg  wv", "F7 1E 01 00", "neg word ptr [1]"},
    {"neg  bv", "F6 1E 00 00", "neg byte ptr [0]"},
    {"neg  arr[BX]", "F7 9F 03 00", "neg word ptr [bx + 3]"},
    {"neg  AX", "F7 D8", "neg ax"},
    {"neg  AL", "F6 D8", "neg al"},
    {"mul  BX", "F7 E3", "mul bx"},
    {"mul  wv", "F7 26 01 00", "mul word ptr [1]"},
    {"div  BX", "F7 F3", "div bx"},
    {"inc  AX", "40", "inc ax"},
    {"inc  SI", "46", "inc si"},
    {"dec  DI", "4F", "dec di"},
    {"push  AX", "50", "push ax"},
    {"pop  BX", "5B", "pop bx"},
    {"push  DS", "1E", "push ds"},
    {"int  21h", "CD 21", "int 0x21"},
    {"int     21h", "CD 21", "int 0x21"},
    {"int  10h", "CD 10", "int 0x10"},
    // addresses
    {"lea  DI,txt", "8D 3E 1B 00", "lea di, [0x1b]"},
    {"lea  DI,txt+1", "8D 3E 1C 00", "lea di, [0x1c]"},
    {"lea  SI,txt-1", "8D 36 1A 00", "lea si, [0x1a]"},
    {"lea  DI,arr[BX]", "8D BF 03 00", "lea di, [bx + 3]"},
    {"lea  SI,barr[BX]", "8D B7 17 00", "lea si, [bx + 0x17]"},
    // transfers: Back is offset 1, Ahead follows the line
    {"call  Far1", "9A 00 00 04 00", "lcall 4:0"},
    {"ret", "CB", "retf"},
    {"je  Ahead", "74 00", "je 3"},
    {"jne  Ahead", "75 00", "jne 3"},
    {"jnz  Ahead", "75 00", "jne 3"},
    {"jg  Ahead", "7F 00", "jg 3"},
    {"jge  Ahead", "7D 00", "jge 3"},
    {"jl  Ahead", "7C 00", "jl 3"},
    {"jle  Ahead", "7E 00", "jle 3"},
    {"jns  Ahead", "79 00", "jns 3"},
    {"jae  Ahead", "73 00", "jae 3"},
    {"jne  Back", "75 FE", "jne 1"},
    {"loop  Back", "E2 FE", "loop 1"},
    {"jmp  Ahead", "E9 00 00", "jmp 4"},
    {"jmp  short Ahead", "EB 00", "jmp 3"},
    {"jmp  Back", "EB FE", "jmp 1"},
};

// Shown in test names instead of the bytes of the case.
void PrintTo(const Form& c, std::ostream* out) { *out << c.line; }

// Carries the Form for TEST_P only; the plain TEST further down shares the suite name but does not
// derive from this class.
class EncodingTest : public ::testing::TestWithParam<Form> {};

TEST_P(EncodingTest, MatchesMasmAndCapstone) {
  const Form& form = GetParam();
  // The table's numbers depend on this data. Its 30 bytes from 20h end at 3Eh, so CodeSg starts at
  // 40h, frame 4; more than 32 bytes would move that frame and change the expected bytes of "call
  // Far1".
  const auto data = standardData();
  // Must stay alive to the end of the test, since the item found below is a pointer into its
  // segments.
  const Assembly assembly = assemble(frame(data, {form.line}));
  ASSERT_TRUE(assembly.ok()) << diagnosticsText(assembly);
  // Each data line pushes the code down by one line: with five of them the line under test is 15 +
  // 5 = 20.
  const Item* item = itemAtLine(assembly, kFirstCodeLine + static_cast<int>(data.size()));
  // Stops here when the line produced no item, because the checks below dereference the pointer.
  ASSERT_NE(item, nullptr);
  // Far1's one-byte ret fills offset 0. A different start would change the distance to Back and
  // the targets Capstone prints, so this failure explains the ones after it.
  EXPECT_EQ(item->offset, 1u);
  EXPECT_EQ(hex(item->bytes), form.bytes);
  // Decodes a single instruction. If Capstone cannot read one, the text stays empty and the size
  // 0, and both checks below fail.
  const Disassembled read = disassemble(item->bytes, item->offset);
  EXPECT_EQ(read.text, form.capstone);
  // The text alone would not notice leftover bytes: EB 00 90 also reads as "jmp 3", but Capstone
  // takes only two of the three bytes.
  EXPECT_EQ(read.size, item->bytes.size()) << "Capstone reads a different length";
}

// GoogleTest accepts only letters, digits and underscores in these names and wants each to be
// unique. The eleventh row, "mov  AX,5", becomes 10_movAX5.
std::string formName(const ::testing::TestParamInfo<Form>& info) {
  // The index keeps names apart when dropping punctuation and spaces makes them equal, as with the
  // two spellings of "int 21h", or with ' ' and '$' moved to AL.
  std::string name = std::to_string(info.index) + "_";
  for (const char* c = info.param.line; *c; ++c) {
    // The cast matters because isalnum is undefined for negative values other than EOF, which a
    // plain char can hold.
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(CompilerForms, EncodingTest, ::testing::ValuesIn(kForms), formName);

// A ret takes the distance of the procedure around it; a call takes the target's.
TEST(EncodingTest, ReturnAndCallFollowTheProcedureDistance) {
  // The checks below find items by line number, counted from 1 over the \r\n breaks, so a line
  // added here shifts them. Near1 lies at offset 0, Near2 at 1 and Begin at 2.
  const std::string text =
      "StackSg segment para stack 'Stack'\r\n dw 8 dup(?)\r\nStackSg ends\r\n"
      "CodeSg segment para 'Code'\r\n assume CS:CodeSg\r\n"
      "Near1 proc near\r\n ret\r\nNear1 endp\r\n"
      "Near2 proc\r\n ret\r\nNear2 endp\r\n"
      "Begin proc far\r\n call Near1\r\n call Near2\r\n ret\r\nBegin endp\r\n"
      "CodeSg ends\r\n end Begin";
  const Assembly assembly = assemble(text);
  ASSERT_TRUE(assembly.ok()) << diagnosticsText(assembly);
  EXPECT_EQ(hex(itemAtLine(assembly, 7)->bytes), "C3");
  // Near2 names no distance and is expected to be near.
  EXPECT_EQ(hex(itemAtLine(assembly, 10)->bytes), "C3");
  // The distance counts from the end of the three-byte call: 0 - 5 = -5, which is FFFBh.
  EXPECT_EQ(hex(itemAtLine(assembly, 13)->bytes), "E8 FB FF");  // at 2, back to 0
  // Likewise 1 - 8 = -7, which is FFF9h.
  EXPECT_EQ(hex(itemAtLine(assembly, 14)->bytes), "E8 F9 FF");  // at 5, back to 1
  EXPECT_EQ(hex(itemAtLine(assembly, 15)->bytes), "CB");
}

}  // namespace
}  // namespace dosasm::testing
