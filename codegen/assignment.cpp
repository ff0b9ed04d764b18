// Assignment: numbers and characters are computed into AX and stored from AX
// or AL; strings are copied byte by byte up to their "$".
#include "codegen/pass3.h"

namespace tc {
namespace {

// What the store needs to know about one assignment.
struct Assignment {
  const VariableRecord* target = nullptr;
  bool element = false;                          // the target is an array element
  const VariableRecord* source_array = nullptr;  // a string source that is an element
};

void WriteStore(CodeGenerator& g, const Assignment& a, std::string_view reg) {
  if (a.element) {
    g.out.Instruction("pop", "BX");
    g.out.Instruction("mov", a.target->asm_name, "[BX],", reg);
  } else {
    g.out.Instruction("mov", a.target->asm_name, ",", reg);
  }
  g.out.EmptyLine();
}

void WriteStringSourceAddress(CodeGenerator& g, const Assignment& a) {
  if (g.token.token_class == kLiteralClass) {
    g.out.Instruction("lea", "SI,@", g.token.code());
  } else if (a.source_array != nullptr) {
    g.out.Instruction("pop", "BX");
    g.out.Instruction("lea", "SI,", a.source_array->asm_name, "[BX]");
    g.out.EmptyLine();
  } else {
    // Only a string ends in the "$" that stops the copy.
    if (g.token.token_class != kIdentifierClass) g.Fail(kTypeMismatch);
    const VariableRecord& source = g.LookUpVariable();
    if (source.type != TypeWord::kString) g.Fail(kTypeMismatch);
    g.out.Instruction("lea", "SI,", source.asm_name);
  }
}

void WriteStringCopy(CodeGenerator& g, const Assignment& a) {
  LabelNumber n = g.NextLabel(g.literal_to_per_counter);
  WriteStringSourceAddress(g, a);
  if (a.element) {
    g.out.Instruction("pop", "BX");
    g.out.Instruction("lea", "DI,", a.target->asm_name, "[BX]");
    g.out.EmptyLine();
  } else {
    g.out.Instruction("lea", "DI,", a.target->asm_name);
  }
  g.out.Label("LiteralToPer", n);
  g.out.Instruction("mov", "AL,[SI]");
  g.out.Instruction("mov", "[DI],AL");
  g.out.Instruction("inc", "DI");
  g.out.Instruction("inc", "SI");
  g.out.Instruction("mov", "AL,[SI]");
  g.out.Instruction("cmp", "AL,24h");
  g.out.Jump("jne", "LiteralToPer", n);
  g.out.Instruction("mov", "[DI],AL");
  g.Next();
}

// Checks the recorded operand types against the target and writes the store.
void StoreAssignment(CodeGenerator& g, const Assignment& a, TypeWord type) {
  switch (type) {
    case TypeWord::kInteger:
      if (g.seen_char) g.Fail(kTypeMismatch);
      return WriteStore(g, a, "AX");
    case TypeWord::kWord:
      return WriteStore(g, a, "AX");
    case TypeWord::kByte:
      if (g.seen_char || g.seen_integer) g.Fail(kTypeMismatch);
      return WriteStore(g, a, "AL");
    case TypeWord::kChar:
      if (g.seen_byte || g.seen_integer) g.Fail(kTypeMismatch);
      return WriteStore(g, a, "AL");
    case TypeWord::kBoolean:
      return WriteStore(g, a, "AL");
    case TypeWord::kString:
      return WriteStringCopy(g, a);
    case TypeWord::kNone:
      g.Fail(kTypeMismatch);
  }
}

// Compiles the "[" and the index of an element (its operands are not
// recorded); the current token is then the one after the index.
void CompileIndexExpression(CodeGenerator& g) {
  g.Next();
  if (!g.token.IsDelimiter(kOpenBracket)) g.Fail(kNoOpenBracket);
  g.Next();
  g.record_types = false;
  g.index_depth = 0;
  CompileExpression(g);
}

void CompileStringSource(CodeGenerator& g, Assignment& a) {
  if (g.token.token_class == kIdentifierClass) {
    const VariableRecord& source = g.LookUpVariable();
    if (source.is_array) {
      CompileIndexExpression(g);
      if (source.type != TypeWord::kString) {
        g.out.Instruction("sub", "AX,", source.low_text);
        g.out.Instruction("inc", "AX");
        g.Fail(kTypeMismatch);
      }
      EmitElementOffset(g, source, 257);
      g.out.Instruction("push", "AX");
      if (!g.token.IsDelimiter(kCloseBracket)) g.Fail(kNoCloseBracket);
      a.source_array = &source;
    }
  }
  StoreAssignment(g, a, TypeWord::kString);
}

void CompileSimpleTarget(CodeGenerator& g, Assignment& a) {
  g.need_next_token = true;
  g.Next();
  if (!g.token.IsDelimiter(kAssign)) g.Fail(kNoAssignSign);
  g.Next();
  if (a.target->type == TypeWord::kString) return CompileStringSource(g, a);
  CompileExpressionAndSemicolon(g);
  StoreAssignment(g, a, a.target->type);
}

void CompileElementTarget(CodeGenerator& g, Assignment& a) {
  g.need_next_token = true;
  a.element = true;
  CompileIndexExpression(g);
  EmitElementOffset(g, *a.target, ElementBytes(a.target->type));
  g.out.Instruction("push", "AX");
  if (!g.token.IsDelimiter(kCloseBracket)) g.Fail(kNoCloseBracket);
  g.Next();
  if (!g.token.IsDelimiter(kAssign)) g.Fail(kNoAssignSign);
  g.Next();
  if (a.target->type != TypeWord::kString) {
    StartTypeRecord(g);
    g.index_depth = 0;
    CompileExpression(g);
  }
  StoreAssignment(g, a, a.target->type);
}

}  // namespace

void CompileAssignment(CodeGenerator& g) {
  Assignment a;
  a.target = &g.LookUpVariable();
  StartTypeRecord(g);
  if (a.target->is_array) {
    CompileElementTarget(g, a);
  } else {
    CompileSimpleTarget(g, a);
  }
}

}  // namespace tc
