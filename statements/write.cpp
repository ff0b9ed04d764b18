// WRITE, WRITELN and WRITEXY: each item is printed at the cursor through
// DOS function 09h; numbers are turned into decimal digits first.
#include "codegen/pass3.h"

namespace tc {
namespace {

void EmitPrint(CodeGenerator& g) {
  g.out.Instruction("int", "21h");
  g.out.Instruction("sub", "AX,AX");
}

void WriteLiteralItem(CodeGenerator& g) {
  g.out.EmptyLine();
  g.out.Instruction("mov", "AH,09h");
  g.out.Instruction("mov", "DX,offset @", g.token.code());
  EmitPrint(g);
}

void WriteStringItem(CodeGenerator& g, const VariableRecord& v) {
  g.out.EmptyLine();
  g.out.Instruction("mov", "AH,09h");
  g.out.Instruction("mov", "DX,offset ", v.asm_name);
  EmitPrint(g);
}

void WriteStringElementItem(CodeGenerator& g, const VariableRecord& array) {
  g.Next();
  if (!g.token.IsDelimiter(kOpenBracket)) g.Fail(kNoOpenBracket);
  g.Next();
  g.record_types = false;
  g.index_depth = 0;
  CompileExpression(g);
  EmitElementOffset(g, array, 257);
  if (!g.token.IsDelimiter(kCloseBracket)) g.Fail(kNoCloseBracket);
  g.out.Instruction("lea", "SI,", array.asm_name);
  g.out.Instruction("xor", "BX,BX");
  g.out.Instruction("mov", "BX,SI");
  g.out.Instruction("add", "BX,AX");
  g.out.Instruction("mov", "DX,BX");
  g.out.Instruction("mov", "AH,09h");
  EmitPrint(g);
}

void WriteCharacterItem(CodeGenerator& g, const VariableRecord& v) {
  g.out.EmptyLine();
  g.out.Instruction("lea", "DI,@WriteSymb");
  g.out.Instruction("mov", "AL,", v.asm_name);
  g.out.Instruction("add", "DI,5");
  g.out.Instruction("mov", "[DI],AL");
  g.out.Instruction("mov", "AH,09h");
  g.out.Instruction("mov", "DX,DI");
  EmitPrint(g);
}

// A number item: the expression's value in decimal, with "-" when negative.
// It is printed as a word when it holds an INTEGER or WORD operand or a
// constant above 127, otherwise as a byte.
void WriteNumberItem(CodeGenerator& g) {
  LabelNumber n = g.NextLabel(g.write_number_counter);
  StartTypeRecord(g);
  g.index_depth = 0;
  CompileExpression(g);
  bool word = g.seen_integer || g.seen_word || g.seen_large_constant;
  Emitter& out = g.out;
  out.Instruction("push", "AX");
  out.Instruction("lea", "DI,@WriteSymb");
  out.Instruction("mov", "CX,6");
  out.Instruction("mov", "AL,' '");
  out.Label("Chistka", n);
  out.Instruction("mov", "[DI],AL");
  out.Instruction("inc", "DI");
  out.Jump("loop", "Chistka", n);
  out.Instruction("pop", "AX");
  out.Instruction("lea", "DI,@WriteSymb+5");
  out.Instruction("mov", "BX,10");
  out.Instruction("cmp", word ? "AX,0" : "AL,0");
  out.Jump("jns", "Pologit", n);
  out.Instruction("mov", "@WriteSymb,'-'");
  out.Instruction("neg", word ? "AX" : "AL");
  out.Label("Pologit", n);
  out.Instruction("mov", "DX,0");
  out.Instruction("div", "BX");
  out.Instruction("or", "DL,30h");
  out.Instruction("mov", "[DI],DL");
  out.Instruction("dec", "DI");
  out.Instruction("cmp", "AX,0");
  out.Jump("jne", "Pologit", n);
  out.EmptyLine();
  out.Instruction("mov", "AH,09h");
  out.Instruction("inc", "DI");
  out.Instruction("mov", "DX,DI");
  out.Instruction("cmp", "@WriteSymb,'-'");
  out.Jump("jne", "NotOtr", n);
  out.Instruction("mov", "BH,'-'");
  out.Instruction("mov", "[DI-1],BH");
  out.Instruction("dec", "DX");
  out.Label("NotOtr", n);
  EmitPrint(g);
}

// Compiles one item; returns whether the current token is already the one
// after it (a number item's expression has read it).
bool WriteItem(CodeGenerator& g) {
  const Token& t = g.token;
  if (t.token_class == kLiteralClass) {
    WriteLiteralItem(g);
    return false;
  }
  if (t.token_class == kIdentifierClass) {
    const VariableRecord& v = g.LookUpVariable();
    if (v.Is(TypeWord::kString)) {
      WriteStringItem(g, v);
      return false;
    }
    if (v.is_array && v.type == TypeWord::kString) {
      WriteStringElementItem(g, v);
      return false;
    }
    if (v.Is(TypeWord::kChar)) {
      WriteCharacterItem(g, v);
      return false;
    }
  }
  // Everything else starts an expression: numbers, INTEGER, WORD, BYTE and
  // BOOLEAN variables, elements, "(" and GETPIX.
  WriteNumberItem(g);
  return true;
}

void CompileCursorPosition(CodeGenerator& g) {
  CompilePushedCoordinate(g);  // column
  CompilePushedCoordinate(g);  // row
  g.out.Instruction("mov", "AH,02h");
  g.out.Instruction("pop", "BX");
  g.out.Instruction("mov", "DH,BL");
  g.out.Instruction("pop", "BX");
  g.out.Instruction("mov", "DL,BL");
  g.out.Instruction("mov", "BH,0");
  g.out.Instruction("int", "10h");
}

}  // namespace

void CompileWrite(CodeGenerator& g) {
  bool writeln = g.token.IsWord(kWriteln);
  bool at_position = g.token.IsWord(kWriteXY);
  g.Next();
  if (!g.token.IsDelimiter(kOpenParen)) g.Fail(kNoOpenParen);
  if (at_position) CompileCursorPosition(g);
  while (true) {
    g.Next();
    if (!WriteItem(g)) g.Next();
    const Token& after = g.token;
    if (after.token_class == kDelimiterClass && !after.IsDelimiter(kComma) &&
        !after.IsDelimiter(kCloseParen)) {
      g.Fail(kBadOutput);
    }
    if (after.IsDelimiter(kCloseParen) || after.IsWord(kEnd)) break;
  }
  if (writeln && g.token.IsDelimiter(kCloseParen)) {
    g.out.Instruction("mov", "AH,09h");
    g.out.Instruction("mov", "DX,offset @probel");
    g.out.Instruction("int", "21h");
    g.out.Instruction("sub", "AX,AX");
  }
  g.Next();
  g.need_next_token = true;
}

}  // namespace tc
