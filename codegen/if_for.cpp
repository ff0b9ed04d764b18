// IF and FOR: their blocks are compiled statement by statement through the
// dispatcher, so both nest to any depth the block limit allows.
#include "codegen/pass3.h"

namespace tc {
namespace {

// The conditional jump of a comparison delimiter; nothing for another token.
std::string_view ComparisonJump(const Token& t) {
  // Token numbers are read per class (for a number or literal it picks a lexicon text), so the
  // class must be tested before the switch.
  if (t.token_class != kDelimiterClass) return {};
  switch (t.number) {
    case kEqual:
      return "je";
    case kGreater:
      return "jg";
    case kLess:
      return "jl";
    case kGreaterEqual:
      return "jge";
    case kLessEqual:
      return "jle";
    case kNotEqual:
      return "jne";
    default:
      return {};
  }
}

// The left value waits on the stack while the right one is computed in AX, then returns in BX, so
// the comparison reads left to right: for 5 > 3, BX is 5, AX is 3 and "jg" is taken. The
// conditional jump only has to clear the "jmp" after it, because a short jump could not span a
// long block.
void CompileCondition(CodeGenerator& g, LabelNumber n) {
  StartTypeRecord(g);
  g.index_depth = 0;
  CompileExpression(g);
  g.out.Instruction("push", "AX");
  std::string_view jump = ComparisonJump(g.token);
  if (jump.empty()) g.Fail(kNoComparison);
  g.Next();
  g.index_depth = 0;
  CompileExpression(g);
  g.out.Instruction("pop", "BX");
  g.out.Instruction("cmp", g.seen_byte ? "BL,AL" : "BX,AX");
  g.NextLabel(g.label_counter);
  // The three-letter jumps stand one column left of the usual place.
  int column = jump.size() == 3 ? Emitter::kMnemonicColumn - 1 : Emitter::kMnemonicColumn;
  g.out.JumpEndingAt(column, jump, "Then", n);
  g.out.Jump("jmp", "AfterTHEN", n);
  g.out.Label("Then", n);
}

}  // namespace

void CompileIf(CodeGenerator& g) {
  // Taken before the blocks are compiled, so that a nested IF gets its own number and the labels
  // placed after them still use n.
  LabelNumber n = g.NextLabel(g.if_counter);
  g.need_next_token = true;
  g.Next();
  CompileCondition(g, n);
  if (!g.token.IsWord(kThen)) g.Fail(kNoThen);
  g.Next();
  if (!g.token.IsDelimiter(kOpenBrace)) g.Fail(kNoOpenBrace);
  CompileBlock(g);
  g.out.Jump("jmp", "AfterELSE", n);
  g.out.Label("AfterTHEN", n);
  if (g.need_next_token) g.Next();
  if (g.token.IsWord(kElse)) {
    g.Next();
    if (!g.token.IsDelimiter(kOpenBrace)) g.Fail(kNoOpenBrace);
    CompileBlock(g);
  } else {
    // The token read to look for ELSE already belongs to what follows, so it must not be read
    // over.
    g.need_next_token = false;
  }
  g.out.Label("AfterELSE", n);
}

void CompileFor(CodeGenerator& g) {
  LabelNumber n = g.NextLabel(g.for_counter);
  g.need_next_token = true;
  g.Next();
  if (g.token.token_class != kIdentifierClass) g.Fail(kNoLoopCounter);
  const VariableRecord& counter = g.LookUpVariable();
  g.Next();
  if (!g.token.IsDelimiter(kAssign)) g.Fail(kNoAssignSign);
  g.Next();
  g.index_depth = 0;
  CompileExpression(g);
  g.out.Instruction("mov", counter.asm_name, IsWordSized(counter.type) ? ",AX" : ",AL");
  g.out.Instruction("push", "AX");
  // Kept now, because compiling the limit moves the token on.
  bool up = g.token.IsWord(kTo);
  if (!up && !g.token.IsWord(kDownto)) g.Fail(kNoToOrDownto);
  g.Next();
  g.index_depth = 0;
  CompileExpression(g);
  g.out.Instruction("pop", "BX");
  // CX becomes the number of passes: 3 TO 7 gives 7 - 3 + 1 = 5, while 5 TO 3 gives -1 and skips
  // the loop.
  g.out.Instruction("sub", up ? "AX,BX" : "BX,AX");
  g.out.Instruction("mov", up ? "CX,AX" : "CX,BX");
  g.out.Instruction("inc", "CX");
  g.out.Instruction("cmp", "CX,1");
  g.out.Jump("jge", "For", n);
  g.out.Jump("jmp", "EndFor", n);
  g.out.Label("For", n);
  // The block may overwrite CX, so each pass saves the count here and pops it before "loop".
  g.out.Instruction("push", "CX");
  if (!g.token.IsWord(kDo)) g.Fail(kNoDo);
  g.Next();
  if (!g.token.IsDelimiter(kOpenBrace)) g.Fail(kNoOpenBrace);
  CompileBlock(g);
  g.out.Instruction(up ? "inc" : "dec", counter.asm_name);
  LabelNumber m = g.NextLabel(g.label_counter);
  g.out.Instruction("pop", "CX");
  // "loop" has only a short reach, so it hops to a nearby label whose "jmp" returns to the top.
  g.out.Jump("loop", "CoolJmp", m);
  g.out.Jump("jmp", "EndFor", n);
  g.out.Label("CoolJmp", m);
  g.out.Jump("jmp", "For", n);
  g.out.Label("EndFor", n);
}

}  // namespace tc
