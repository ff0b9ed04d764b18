// The drawing statements and the GETPIX operand: arguments are computed
// and pushed in source order, popped into the registers that the drawing
// routines take, and the routine is called.
#include "codegen/pass3.h"

namespace tc {
namespace {

// "(" coordinates "," colour ")": the colour stays in AL.
void CompileArguments(CodeGenerator& g, int coordinates) {
  g.Next();
  if (!g.token.IsDelimiter(kOpenParen)) g.Fail(kNoOpenParen);
  for (int i = 0; i < coordinates; ++i) CompilePushedCoordinate(g);
  g.Next();
  StartTypeRecord(g);
  CompileExpression(g);
  if (!g.token.IsDelimiter(kCloseParen)) g.Fail(kNoCloseParen);
  if (g.seen_integer || g.seen_char) g.Fail(kTypeMismatch);
}

void EndDrawing(CodeGenerator& g) {
  g.Next();
  g.need_next_token = true;
}

}  // namespace

// One coordinate (or a radius): no CHAR operand; pushed.
void CompilePushedCoordinate(CodeGenerator& g) {
  g.Next();
  StartTypeRecord(g);
  CompileExpression(g);
  if (g.seen_char) g.Fail(kTypeMismatch);
  g.out.Instruction("push", "AX");
  if (!g.token.IsDelimiter(kComma)) g.Fail(kNoComma);
}

void CompilePointStatement(CodeGenerator& g, bool put_pixel) {
  CompileArguments(g, 2);
  g.out.Instruction("pop", "DX");
  g.out.Instruction("pop", "CX");
  g.out.Jump("call", put_pixel ? "WritePixel" : "Flood");
  EndDrawing(g);
}

void CompileCircle(CodeGenerator& g) {
  CompileArguments(g, 3);
  g.out.Instruction("pop", "BX");
  g.out.Instruction("pop", "CX");
  g.out.Instruction("pop", "DX");
  g.out.Jump("call", "WriteCircle");
  EndDrawing(g);
}

void CompileLineStatement(CodeGenerator& g, bool line) {
  CompileArguments(g, 4);
  LabelNumber n = g.NextLabel(g.draw_line_counter);
  g.out.Instruction("mov", "@cv,AL");
  g.out.Instruction("pop", "AX");
  g.out.Instruction("pop", "BX");
  g.out.Instruction("pop", "CX");
  g.out.Instruction("pop", "DX");
  if (!line) {
    g.out.Jump("call", "WriteRectangle");
    return EndDrawing(g);
  }
  g.out.Instruction("cmp", "DX,BX");
  g.out.Jump("jne", "NeRavnoX1X2Global", n);
  g.out.Jump("call", "WritePrjamajaLine");
  g.out.Jump("jmp", "EndAllLine", n);
  g.out.Label("NeRavnoX1X2Global", n);
  g.out.Instruction("cmp", "CX,AX");
  g.out.Jump("jne", "NeRavnoY1Y2Global", n);
  g.out.Jump("call", "WritePrjamajaLine");
  g.out.Jump("jmp", "EndAllLine", n);
  g.out.Label("NeRavnoY1Y2Global", n);
  g.out.Jump("call", "WriteLine");
  g.out.Label("EndAllLine", n);
  EndDrawing(g);
}

void CompileGetPix(CodeGenerator& g) {
  g.Next();
  if (!g.token.IsDelimiter(kOpenParen)) g.Fail(kNoOpenParen);
  g.Next();
  StartTypeRecord(g);
  CompileExpression(g);
  if (g.seen_byte || g.seen_char) g.Fail(kTypeMismatch);
  g.out.Instruction("push", "AX");
  if (!g.token.IsDelimiter(kComma)) g.Fail(kNoComma);
  g.Next();
  StartTypeRecord(g);
  CompileExpression(g);
  if (g.seen_char) g.Fail(kTypeMismatch);
  g.out.Instruction("mov", "DX,AX");
  g.out.Instruction("pop", "CX");
  g.out.Instruction("mov", "AH,0Dh");
  g.out.Instruction("mov", "BH,0");
  g.out.Instruction("int", "10h");
  g.out.Instruction("mov", "AH,0");  // the colour is the byte in AL
  g.Next();                          // the ")" that closes the operand, not checked
  g.record_types = false;
  g.ClearOperandTypes();
  g.need_next_token = true;
}

}  // namespace tc
