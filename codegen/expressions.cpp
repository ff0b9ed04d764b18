// Expressions: every operand is loaded into AX, every binary operator keeps
// its left value on the machine stack. The operand-type record tells the
// statements which kinds of operands an expression held.
#include <cstdint>
#include <string>

#include "codegen/pass3.h"

namespace tc {
namespace {

// Expressions nested deeper than this end the compilation: each level can
// keep a word on the generated program's stack.
constexpr int kMaxExpressionDepth = 1000;
constexpr std::int64_t kMaxConstant = 65535;

void RecordOperandType(CodeGenerator& g, TypeWord type) {
  if (type == TypeWord::kInteger) g.seen_integer = true;
  if (type == TypeWord::kByte) g.seen_byte = true;
  if (type == TypeWord::kChar) g.seen_char = true;
  if (type == TypeWord::kWord) g.seen_word = true;
}

void CompileNumber(CodeGenerator& g) {
  const std::string& digits = g.lexicon.numbers.Text(g.token.number);
  std::int64_t value = 0;
  for (char digit : digits) {
    value = value * 10 + (digit - '0');
    if (value > kMaxConstant) g.Fail(kOutOfLimits);
  }
  if (g.record_types && value > 127) g.seen_large_constant = true;
  g.out.Instruction("mov", "AX,", digits);
  g.Next();
}

void CompileSimpleVariable(CodeGenerator& g, const VariableRecord& v) {
  if (g.record_types) RecordOperandType(g, v.type);
  if (IsWordSized(v.type)) {
    g.out.Instruction("mov", "AX,", v.asm_name);
  } else {
    g.out.Instruction("xor", "AX,AX");
    g.out.Instruction("mov", "AL,", v.asm_name);
  }
  g.Next();
}

void CompileElement(CodeGenerator& g, const VariableRecord& array) {
  if (g.record_types) {
    RecordOperandType(g, array.type);
    g.record_types = false;
  }
  g.Next();
  if (g.token.IsDelimiter(kOpenBracket)) g.Next();
  ++g.index_depth;
  CompileExpression(g);
  if (--g.index_depth == 0) g.record_types = true;
  // In an expression a string array is a run of single bytes.
  bool word = IsWordSized(array.type);
  EmitElementOffset(g, array, word ? 2 : 1);
  g.out.Instruction("lea", "DI,", array.asm_name);
  g.out.Instruction("add", "DI,AX");
  if (word) {
    g.out.Instruction("mov", "BX,[DI]");
    g.out.Instruction("mov", "AX,BX");
  } else {
    g.out.Instruction("mov", "BL,[DI]");
    g.out.Instruction("mov", "AL,BL");
    // AH still holds the high byte of the offset, which is 0 for the first
    // 256 elements; a longer array clears it so that the value is the byte.
    if (std::int64_t{array.high} - array.low + 1 > 256) g.out.Instruction("mov", "AH,0");
  }
  g.Next();  // the token that ends the index, normally "]"
}

void CompileLiteral(CodeGenerator& g) {
  g.seen_char = true;
  const std::string& text = g.lexicon.literals.Text(g.token.number);
  if (text.size() > 2) g.Fail(kTypeMismatch);  // a value holds at most two characters
  g.out.Instruction("mov", "AX,", LiteralValue(text));
  g.Next();
}

void CompileOperand(CodeGenerator& g) {
  const Token& t = g.token;
  if (t.token_class == kNumberClass) return CompileNumber(g);
  if (t.token_class == kIdentifierClass) {
    const VariableRecord& v = g.LookUpVariable();
    return v.is_array ? CompileElement(g, v) : CompileSimpleVariable(g, v);
  }
  if (t.token_class == kLiteralClass) return CompileLiteral(g);
  if (t.IsWord(kGetPix)) return CompileGetPix(g);
  if (!t.IsDelimiter(kOpenParen)) g.Fail(kNoOpenParen);
  g.Next();
  CompileExpression(g);
  if (!g.token.IsDelimiter(kCloseParen)) g.Fail(kNoCloseParen);
  g.Next();
}

void CompileDivision(CodeGenerator& g) {
  g.out.Instruction("push", "AX");
  CompileOperand(g);
  LabelNumber n = g.NextLabel(g.label_counter);
  g.out.Instruction("pop", "BX");
  g.out.Instruction("mov", "DX,BX");
  g.out.Instruction("mov", "BX,AX");
  g.out.Instruction("mov", "AX,DX");
  g.out.Instruction("mov", "DX,0");
  g.out.Instruction("cmp", "BX,0");
  g.out.Jump("jne", "CoolJmp", n);
  g.out.Jump("jmp", "EndPrg");
  g.out.Label("CoolJmp", n);
  g.out.Instruction("div", "BX");
}

void CompileTerm(CodeGenerator& g) {
  CompileOperand(g);
  while (true) {
    if (g.token.IsDelimiter(kTimes)) {
      g.Next();
      g.out.Instruction("push", "AX");
      CompileOperand(g);
      g.out.Instruction("pop", "BX");
      g.out.Instruction("mul", "BX");
    } else if (g.token.IsDelimiter(kSlash)) {
      g.Next();
      CompileDivision(g);
    } else {
      return;
    }
  }
}

}  // namespace

int ElementBytes(TypeWord type) {
  if (type == TypeWord::kString) return 257;
  return IsWordSized(type) ? 2 : 1;
}

void EmitElementOffset(CodeGenerator& g, const VariableRecord& array, int element_bytes) {
  g.out.Instruction("sub", "AX,", array.low_text);
  g.out.Instruction("inc", "AX");
  if (element_bytes == 1) {
    g.out.Instruction("dec", "AX");
    return;
  }
  g.out.Instruction("mov", "BX,", element_bytes);
  g.out.Instruction("mul", "BX");
  g.out.Instruction("sub", "AX,", element_bytes);
}

void CompileExpression(CodeGenerator& g) {
  if (++g.expression_depth > kMaxExpressionDepth) g.Fail(kBadOperation);
  CompileTerm(g);
  while (true) {
    if (g.token.IsDelimiter(kPlus)) {
      g.Next();
      g.out.Instruction("push", "AX");
      CompileTerm(g);
      g.out.Instruction("pop", "BX");
      g.out.Instruction("add", "AX,BX");
    } else if (g.token.IsDelimiter(kMinus)) {
      g.Next();
      g.out.Instruction("push", "AX");
      CompileTerm(g);
      g.out.Instruction("pop", "BX");
      g.out.Instruction("sub", "BX,AX");
      g.out.Instruction("mov", "AX,BX");
    } else {
      break;
    }
  }
  --g.expression_depth;
}

void CompileExpressionAndSemicolon(CodeGenerator& g) {
  CompileExpression(g);
  if (!g.token.IsDelimiter(kSemicolon)) g.Fail(kBadOperation);
}

void StartTypeRecord(CodeGenerator& g) {
  g.ClearOperandTypes();
  g.record_types = true;
}

}  // namespace tc
