// IF and FOR: their blocks are compiled statement by statement through the
// dispatcher, so both nest to any depth the block limit allows.
#include <utility>

#include "statements/statements.h"

namespace tc {
namespace {

// The conditional jump of a comparison delimiter; null for another token.
const Op* ComparisonJump(const Token& t) {
  const std::pair<Delimiter, const Op*> kJumps[] = {{kEqual, &kJe},      {kGreater, &kJg},
                                                    {kLess, &kJl},       {kGreaterEqual, &kJge},
                                                    {kLessEqual, &kJle}, {kNotEqual, &kJne}};
  for (const auto& [delimiter, jump] : kJumps) {
    if (t.IsDelimiter(delimiter)) return jump;
  }
  return nullptr;
}

// The two sides of the comparison share one record: a byte side compares bytes.
void CompileCondition(CodeGenerator& g, Label& then, const Label& after_then) {
  TypeRecord record = CompileExpression(g);
  g.out.Push(AX);
  const Op* jump = ComparisonJump(g.token);
  if (jump == nullptr) g.Fail(kNoComparison);
  g.Next();
  record = CompileExpression(g, record);
  static const FixedLines kCompareBytes([](Emitter& out) {
    out.Pop(BX);
    out.Cmp(BL, AL);
  });
  static const FixedLines kCompareWords([](Emitter& out) {
    out.Pop(BX);
    out.Cmp(BX, AX);
  });
  g.out.Lines(record.seen.byte ? kCompareBytes : kCompareWords);
  g.NextLabel(LabelFamily::kCoolJmp);
  // The three-letter jumps stand one column left of the usual place.
  int column = jump->text().size() == 3 ? Emitter::kMnemonicColumn - 1 : Emitter::kMnemonicColumn;
  g.out.JumpEndingAt(column, *jump, then);
  g.out.Jump(kJmp, after_then);
  g.out.Place(then);
}

// The block of IF or FOR: the current token must be its "{".
Ending CompileBraceBlock(CodeGenerator& g) {
  if (!g.token.IsDelimiter(kOpenBrace)) g.Fail(kNoOpenBrace);
  return CompileBlock(g);
}

}  // namespace

Ending CompileIf(CodeGenerator& g) {
  LabelNumber n = g.NextLabel(LabelFamily::kIf);
  Label then{label::kThen, n}, after_then{label::kAfterThen, n}, after_else{label::kAfterElse, n};
  g.Next();
  CompileCondition(g, then, after_then);
  if (!g.token.IsWord(kThen)) g.Fail(kNoThen);
  g.Next();
  Ending ending = CompileBraceBlock(g);
  g.out.Jump(kJmp, after_else);
  g.out.Place(after_then);
  if (ending == Ending::kConsumed) g.Next();
  if (g.token.IsWord(kElse)) {
    g.Next();
    ending = CompileBraceBlock(g);
  } else {
    ending = Ending::kLookahead;
  }
  g.out.Place(after_else);
  return ending;
}

namespace {

// The count of turns into CX (the bounds' difference plus one), tested:
// the start value is on the stack, the end value in AX.
template <bool kUp>
void WriteTurnCount(Emitter& out) {
  out.Pop(BX);
  if (kUp) {
    out.Sub(AX, BX);
    out.Mov(CX, AX);
  } else {
    out.Sub(BX, AX);
    out.Mov(CX, BX);
  }
  out.Inc(CX);
  out.Cmp(CX, Imm(1));
}

}  // namespace

Ending CompileFor(CodeGenerator& g) {
  LabelNumber n = g.NextLabel(LabelFamily::kFor);
  Label loop{label::kFor, n}, end{label::kEndFor, n};
  g.Next();
  if (g.token.token_class != kIdentifierClass) g.Fail(kNoLoopCounter);
  const VariableRecord& counter = g.LookUpVariable();
  g.Next();
  if (!g.token.IsDelimiter(kAssign)) g.Fail(kNoAssignSign);
  g.Next();
  CompileExpression(g);
  g.out.Mov(g.Variable(counter), IsWordSized(counter.type) ? AX : AL);
  g.out.Push(AX);
  bool up = g.token.IsWord(kTo);
  if (!up && !g.token.IsWord(kDownto)) g.Fail(kNoToOrDownto);
  g.Next();
  CompileExpression(g);
  static const FixedLines kCountUp(WriteTurnCount<true>), kCountDown(WriteTurnCount<false>);
  g.out.Lines(up ? kCountUp : kCountDown);
  g.out.Jump(kJge, loop);
  g.out.Jump(kJmp, end);
  g.out.Place(loop);
  g.out.Push(CX);
  if (!g.token.IsWord(kDo)) g.Fail(kNoDo);
  g.Next();
  Ending ending = CompileBraceBlock(g);
  g.out.Instruction(up ? kInc : kDec, g.Variable(counter));
  Label next{label::kCoolJmp, g.NextLabel(LabelFamily::kCoolJmp)};
  g.out.Pop(CX);
  g.out.Jump(kLoop, next);
  g.out.Jump(kJmp, end);
  g.out.Place(next);
  g.out.Jump(kJmp, loop);
  g.out.Place(end);
  return ending;
}

}  // namespace tc
