// The drawing statements: arguments are computed and pushed in source
// order, popped into the registers that the drawing routines take, and the
// routine is called.
#include "statements/statements.h"

namespace tc {
namespace {

// "(" coordinates "," colour ")": the colour stays in AL.
void CompileArguments(CodeGenerator& g, int coordinates) {
  g.Next();
  if (!g.token.IsDelimiter(kOpenParen)) g.Fail(kNoOpenParen);
  for (int i = 0; i < coordinates; ++i) CompilePushedCoordinate(g);
  g.Next();
  const OperandTypes colour = CompileExpression(g).seen;
  if (!g.token.IsDelimiter(kCloseParen)) g.Fail(kNoCloseParen);
  if (colour.integer || colour.character) g.Fail(kTypeMismatch);
}

Ending CompilePoint(CodeGenerator& g, const Label& routine) {
  CompileArguments(g, 2);
  g.out.Pop(DX);
  g.out.Pop(CX);
  g.out.Jump(kCall, routine);
  return EndAtNextToken(g);
}

// The arguments of LINE and RECTANGLE: the colour kept in @cv, the four
// coordinates popped into DX, CX (first point), BX, AX (second). Returns the
// number the statement takes from the line family.
LabelNumber CompileLineEnds(CodeGenerator& g) {
  CompileArguments(g, 4);
  LabelNumber n = g.NextLabel(LabelFamily::kLineDrawing);
  g.out.Mov(Cell("@cv"), AL);
  g.out.Pop(AX);
  g.out.Pop(BX);
  g.out.Pop(CX);
  g.out.Pop(DX);
  return n;
}

}  // namespace

Ending CompilePutPix(CodeGenerator& g) { return CompilePoint(g, kWritePixel); }

Ending CompileSmallFlood(CodeGenerator& g) { return CompilePoint(g, kFlood); }

Ending CompileCircle(CodeGenerator& g) {
  CompileArguments(g, 3);
  g.out.Pop(BX);
  g.out.Pop(CX);
  g.out.Pop(DX);
  g.out.Jump(kCall, kWriteCircle);
  return EndAtNextToken(g);
}

Ending CompileRectangle(CodeGenerator& g) {
  CompileLineEnds(g);
  g.out.Jump(kCall, kWriteRectangle);
  return EndAtNextToken(g);
}

Ending CompileLine(CodeGenerator& g) {
  LabelNumber n = CompileLineEnds(g);
  Label not_vertical{label::kNeRavnoX1X2, n}, not_horizontal{label::kNeRavnoY1Y2, n},
      end{label::kEndAllLine, n};
  g.out.Cmp(DX, BX);
  g.out.Jump(kJne, not_vertical);
  g.out.Jump(kCall, kWritePrjamajaLine);
  g.out.Jump(kJmp, end);
  g.out.Place(not_vertical);
  g.out.Cmp(CX, AX);
  g.out.Jump(kJne, not_horizontal);
  g.out.Jump(kCall, kWritePrjamajaLine);
  g.out.Jump(kJmp, end);
  g.out.Place(not_horizontal);
  g.out.Jump(kCall, kWriteLine);
  g.out.Place(end);
  return EndAtNextToken(g);
}

}  // namespace tc
