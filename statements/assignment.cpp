// Assignment: numbers and characters are computed into AX and stored from AX
// or AL; strings are copied byte by byte up to their "$".
#include "statements/statements.h"

namespace tc {
namespace {

// What the store needs to know about one assignment.
struct Assignment {
  const VariableRecord* target = nullptr;
  bool element = false;                          // the target is an array element
  const VariableRecord* source_array = nullptr;  // a string source that is an element
};

// The operand of "v", or of its element at BX once the element's offset is
// popped into BX.
const Arg& PoppedOperand(CodeGenerator& g, const VariableRecord& v, bool element) {
  if (!element) return g.Variable(v);
  g.out.Pop(BX);
  return g.ElementAtBX(v);
}

void WriteStore(CodeGenerator& g, const Assignment& a, const Arg& reg) {
  g.out.Mov(PoppedOperand(g, *a.target, a.element), reg);
  g.out.EmptyLine();
}

void WriteStringSourceAddress(CodeGenerator& g, const Assignment& a) {
  if (g.token.token_class == kLiteralClass) {
    g.out.Lea(SI, LiteralCell(g.token.number));
  } else if (a.source_array != nullptr) {
    g.out.Lea(SI, PoppedOperand(g, *a.source_array, true));
    g.out.EmptyLine();
  } else {
    // Only a string ends in the "$" that stops the copy.
    if (g.token.token_class != kIdentifierClass) g.Fail(kTypeMismatch);
    const VariableRecord& source = g.LookUpVariable();
    if (source.type != TypeWord::kString) g.Fail(kTypeMismatch);
    g.out.Lea(SI, g.Variable(source));
  }
}

void WriteStringCopy(CodeGenerator& g, const Assignment& a) {
  Label copy{label::kLiteralToPer, g.NextLabel(LabelFamily::kStringCopy)};
  WriteStringSourceAddress(g, a);
  g.out.Lea(DI, PoppedOperand(g, *a.target, a.element));
  if (a.element) g.out.EmptyLine();
  // One byte copied, and the next one tested for the "$" that ends the string.
  static const FixedLines kCopyByte([](Emitter& out) {
    out.Mov(AL, kAtSI);
    out.Mov(kAtDI, AL);
    out.Inc(DI);
    out.Inc(SI);
    out.Mov(AL, kAtSI);
    out.Cmp(AL, Imm("24h", 0x24));
  });
  g.out.Place(copy);
  g.out.Lines(kCopyByte);
  g.out.Jump(kJne, copy);
  g.out.Mov(kAtDI, AL);
  g.Next();
}

// Checks the value's operand types against the target and writes the store.
void StoreAssignment(CodeGenerator& g, const Assignment& a, const OperandTypes& seen) {
  switch (a.target->type) {
    case TypeWord::kInteger:
      if (seen.character) g.Fail(kTypeMismatch);
      return WriteStore(g, a, AX);
    case TypeWord::kWord:
      return WriteStore(g, a, AX);
    case TypeWord::kByte:
      if (seen.character || seen.integer) g.Fail(kTypeMismatch);
      return WriteStore(g, a, AL);
    case TypeWord::kChar:
      if (seen.byte || seen.integer) g.Fail(kTypeMismatch);
      return WriteStore(g, a, AL);
    case TypeWord::kBoolean:
      return WriteStore(g, a, AL);
    case TypeWord::kString:
      return WriteStringCopy(g, a);
    case TypeWord::kNone:
      g.Fail(kTypeMismatch);
  }
}

void CompileStringSource(CodeGenerator& g, Assignment& a) {
  if (g.token.token_class == kIdentifierClass) {
    const VariableRecord& source = g.LookUpVariable();
    if (source.is_array) {
      CompileIndex(g);
      if (source.type != TypeWord::kString) {
        g.out.Sub(AX, g.LowBound(source));
        g.out.Inc(AX);
        g.Fail(kTypeMismatch);
      }
      EmitElementOffset(g, source, 257);
      g.out.Push(AX);
      if (!g.token.IsDelimiter(kCloseBracket)) g.Fail(kNoCloseBracket);
      a.source_array = &source;
    }
  }
  WriteStringCopy(g, a);
}

void CompileSimpleTarget(CodeGenerator& g, Assignment& a) {
  g.Next();
  if (!g.token.IsDelimiter(kAssign)) g.Fail(kNoAssignSign);
  g.Next();
  if (a.target->type == TypeWord::kString) return CompileStringSource(g, a);
  const OperandTypes seen = CompileExpression(g).seen;
  if (!g.token.IsDelimiter(kSemicolon)) g.Fail(kBadOperation);  // it stays current
  StoreAssignment(g, a, seen);
}

void CompileElementTarget(CodeGenerator& g, Assignment& a) {
  a.element = true;
  CompileIndex(g);
  EmitElementOffset(g, *a.target, ElementBytes(a.target->type));
  g.out.Push(AX);
  if (!g.token.IsDelimiter(kCloseBracket)) g.Fail(kNoCloseBracket);
  g.Next();
  if (!g.token.IsDelimiter(kAssign)) g.Fail(kNoAssignSign);
  g.Next();
  if (a.target->type == TypeWord::kString) return WriteStringCopy(g, a);
  StoreAssignment(g, a, CompileExpression(g).seen);
}

}  // namespace

Ending CompileAssignment(CodeGenerator& g) {
  Assignment a;
  a.target = &g.LookUpVariable();
  if (a.target->is_array) {
    CompileElementTarget(g, a);
  } else {
    CompileSimpleTarget(g, a);
  }
  return Ending::kConsumed;
}

}  // namespace tc
