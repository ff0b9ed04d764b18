// The drawing statements: arguments are computed and pushed in source
// order, popped into the registers that the drawing routines take, and the
// routine is called.
#include <initializer_list>

#include "statements/statements.h"

namespace tc {
namespace {

// The drawing routines, far procedures written ahead of the main procedure.
constexpr Label kWritePixel{"WritePixel", 0, true};
constexpr Label kFlood{"Flood", 0, true};
constexpr Label kWriteCircle{"WriteCircle", 0, true};
constexpr Label kWriteRectangle{"WriteRectangle", 0, true};
constexpr Label kWritePrjamajaLine{"WritePrjamajaLine", 0, true};
constexpr Label kWriteLine{"WriteLine", 0, true};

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

// A routine called with the coordinates popped into "registers", last first.
Ending CompileCall(CodeGenerator& g, const Label& routine, std::initializer_list<Arg> registers) {
  CompileArguments(g, static_cast<int>(registers.size()));
  for (const Arg& reg : registers) g.out.Pop(reg);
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
  for (const Arg& reg : {AX, BX, CX, DX}) g.out.Pop(reg);
  return n;
}

}  // namespace

Ending CompilePutPix(CodeGenerator& g) { return CompileCall(g, kWritePixel, {DX, CX}); }

Ending CompileSmallFlood(CodeGenerator& g) { return CompileCall(g, kFlood, {DX, CX}); }

Ending CompileCircle(CodeGenerator& g) { return CompileCall(g, kWriteCircle, {BX, CX, DX}); }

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
