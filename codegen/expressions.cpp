// Expressions: every operand is loaded into AX, every binary operator keeps
// its left value on the machine stack. The record of operand types goes
// along with the expression and is handed back to the statement.
#include <cstdint>
#include <string>

#include "codegen/checks.h"
#include "codegen/pass3.h"

namespace tc {
namespace {

// Expressions nested deeper than this end the compilation: each level can
// keep a word on the generated program's stack.
constexpr int kMaxExpressionDepth = 1000;
constexpr std::int64_t kMaxConstant = 65535;

// An expression on its way: the record so far, the array indexes open
// around it, and the expressions open around it.
struct Expression {
  TypeRecord record;
  Counter index_depth = 0;
  int nesting = 0;
};

void CompileExpressionIn(CodeGenerator& g, Expression& e);

void Record(Expression& e, TypeWord type) {
  if (!e.record.recording) return;
  OperandTypes& seen = e.record.seen;
  if (type == TypeWord::kInteger) seen.integer = true;
  if (type == TypeWord::kByte) seen.byte = true;
  if (type == TypeWord::kChar) seen.character = true;
  if (type == TypeWord::kWord) seen.word = true;
}

void CompileNumber(CodeGenerator& g, Expression& e) {
  const std::string& digits = g.lexicon.numbers.Text(g.token.number);
  const std::int64_t value = DecimalValue(digits, kMaxConstant);
  if (value < 0) g.Fail(kOutOfLimits);
  if (e.record.recording && value > 127) e.record.seen.large_constant = true;
  g.out.Mov(AX, Imm(digits, value));
  g.Next();
}

void CompileSimpleVariable(CodeGenerator& g, Expression& e, const VariableRecord& v) {
  Record(e, v.type);
  if (IsWordSized(v.type)) {
    g.out.Mov(AX, g.Variable(v));
  } else {
    g.out.Xor(AX, AX);
    g.out.Mov(AL, g.Variable(v));
  }
  g.Next();
}

void CompileElement(CodeGenerator& g, Expression& e, const VariableRecord& array) {
  Record(e, array.type);
  e.record.recording = false;
  g.Next();
  if (g.token.IsDelimiter(kOpenBracket)) g.Next();
  ++e.index_depth;
  CompileExpressionIn(g, e);
  if (--e.index_depth == 0) e.record.recording = true;
  // In an expression a string array is a run of single bytes.
  bool word = IsWordSized(array.type);
  EmitElementOffset(g, array, word ? 2 : 1);
  // The element's value from its address, laid out once for each size.
  static const FixedLines kLoadWord([](Emitter& out) {
    out.Add(DI, AX);
    out.Mov(BX, kAtDI);
    out.Mov(AX, BX);
  });
  static const FixedLines kLoadByte([](Emitter& out) {
    out.Add(DI, AX);
    out.Mov(BL, kAtDI);
    out.Mov(AL, BL);
  });
  g.out.Lea(DI, g.Variable(array));
  if (word) {
    g.out.Lines(kLoadWord);
  } else {
    g.out.Lines(kLoadByte);
    // AH still holds the high byte of the offset, which is 0 for the first
    // 256 elements; a longer array clears it so that the value is the byte.
    if (std::int64_t{array.high} - array.low + 1 > 256) g.out.Mov(AH, kZero);
  }
  g.Next();  // the token that ends the index, normally "]"
}

void CompileLiteral(CodeGenerator& g, Expression& e) {
  e.record.seen.character = true;
  const std::string& text = g.lexicon.literals.Text(g.token.number);
  if (text.size() > 2) g.Fail(kTypeMismatch);  // a value holds at most two characters
  const std::string value = LiteralValue(text);
  g.out.Mov(AX, Imm(value, 0));
  g.Next();
}

// One argument of GETPIX: an expression of its own record, at the index
// depth around it.
OperandTypes CompileGetPixArgument(CodeGenerator& g, const Expression& around) {
  g.Next();
  Expression argument{TypeRecord{}, around.index_depth, around.nesting};
  CompileExpressionIn(g, argument);
  return argument.record.seen;
}

// GETPIX "(" x "," y ")": the colour of the pixel, in AL with AH clear.
void CompileGetPix(CodeGenerator& g, Expression& e) {
  g.Next();
  if (!g.token.IsDelimiter(kOpenParen)) g.Fail(kNoOpenParen);
  OperandTypes x = CompileGetPixArgument(g, e);
  if (x.byte || x.character) g.Fail(kTypeMismatch);
  g.out.Push(AX);
  if (!g.token.IsDelimiter(kComma)) g.Fail(kNoComma);
  OperandTypes y = CompileGetPixArgument(g, e);
  if (y.character) g.Fail(kTypeMismatch);
  g.out.Mov(DX, AX);
  g.out.Pop(CX);
  g.out.Mov(AH, Imm("0Dh", 0x0D));
  g.out.Mov(BH, kZero);
  g.out.Int(kVideoInterrupt);
  g.out.Mov(AH, kZero);  // the colour is the byte in AL
  g.Next();              // the ")" that closes the operand, not checked
  e.record = kNotRecording;
}

void CompileOperand(CodeGenerator& g, Expression& e) {
  const Token& t = g.token;
  if (t.token_class == kNumberClass) return CompileNumber(g, e);
  if (t.token_class == kIdentifierClass) {
    const VariableRecord& v = g.LookUpVariable();
    return v.is_array ? CompileElement(g, e, v) : CompileSimpleVariable(g, e, v);
  }
  if (t.token_class == kLiteralClass) return CompileLiteral(g, e);
  if (t.IsWord(kGetPix)) return CompileGetPix(g, e);
  if (!t.IsDelimiter(kOpenParen)) g.Fail(kNoOpenParen);
  g.Next();
  CompileExpressionIn(g, e);
  if (!g.token.IsDelimiter(kCloseParen)) g.Fail(kNoCloseParen);
  g.Next();
}

void CompileDivision(CodeGenerator& g, Expression& e) {
  g.out.Push(AX);
  CompileOperand(g, e);
  Label divide{label::kCoolJmp, g.NextLabel(LabelFamily::kCoolJmp)};
  // The dividend to AX, the divisor to BX, DX cleared, the divisor tested.
  static const FixedLines kOperands([](Emitter& out) {
    out.Pop(BX);
    out.Mov(DX, BX);
    out.Mov(BX, AX);
    out.Mov(AX, DX);
    out.Mov(DX, kZero);
    out.Cmp(BX, kZero);
  });
  g.out.Lines(kOperands);
  g.out.Jump(kJne, divide);
  EmitZeroDivisorExit(g);
  g.out.Place(divide);
  g.out.Div(BX);
}

// After a binary operator: the left value kept on the stack while "compile"
// computes the right one, then "operation": the left value popped into BX
// and the two combined.
void CompileRightSide(CodeGenerator& g, Expression& e, void (*compile)(CodeGenerator&, Expression&),
                      const FixedLines& operation) {
  g.Next();
  g.out.Push(AX);
  compile(g, e);
  g.out.Lines(operation);
}

void CompileTerm(CodeGenerator& g, Expression& e) {
  static const FixedLines kProduct([](Emitter& out) {
    out.Pop(BX);
    out.Mul(BX);
  });
  CompileOperand(g, e);
  while (true) {
    if (g.token.IsDelimiter(kTimes)) {
      CompileRightSide(g, e, CompileOperand, kProduct);
    } else if (g.token.IsDelimiter(kSlash)) {
      g.Next();
      CompileDivision(g, e);
    } else {
      return;
    }
  }
}

void CompileExpressionIn(CodeGenerator& g, Expression& e) {
  static const FixedLines kSum([](Emitter& out) {
    out.Pop(BX);
    out.Add(AX, BX);
  });
  static const FixedLines kDifference([](Emitter& out) {
    out.Pop(BX);
    out.Sub(BX, AX);
    out.Mov(AX, BX);
  });
  if (++e.nesting > kMaxExpressionDepth) g.Fail(kBadOperation);
  CompileTerm(g, e);
  while (true) {
    if (g.token.IsDelimiter(kPlus)) {
      CompileRightSide(g, e, CompileTerm, kSum);
    } else if (g.token.IsDelimiter(kMinus)) {
      CompileRightSide(g, e, CompileTerm, kDifference);
    } else {
      break;
    }
  }
  --e.nesting;
}

}  // namespace

int ElementBytes(TypeWord type) {
  if (type == TypeWord::kString) return 257;
  return IsWordSized(type) ? 2 : 1;
}

void EmitElementOffset(CodeGenerator& g, const VariableRecord& array, int element_bytes) {
  if (g.checked) EmitIndexCheck(g, array);
  // The usual sizes' lines after the subtraction, laid out once.
  static const FixedLines kByteElement([](Emitter& out) {
    out.Inc(AX);
    out.Dec(AX);
  });
  static const FixedLines kWordElement([](Emitter& out) {
    constexpr Arg kTwo = Imm(2);
    out.Inc(AX);
    out.Mov(BX, kTwo);
    out.Mul(BX);
    out.Sub(AX, kTwo);
  });
  g.out.Sub(AX, g.LowBound(array));
  if (element_bytes == 1) return g.out.Lines(kByteElement);
  if (element_bytes == 2) return g.out.Lines(kWordElement);
  g.out.Inc(AX);
  const Arg bytes = Imm(element_bytes);
  g.out.Mov(BX, bytes);
  g.out.Mul(BX);
  g.out.Sub(AX, bytes);
}

TypeRecord CompileExpression(CodeGenerator& g, TypeRecord record) {
  Expression e{record, 0, 0};
  CompileExpressionIn(g, e);
  return e.record;
}

void CompileIndex(CodeGenerator& g) {
  g.Next();
  if (!g.token.IsDelimiter(kOpenBracket)) g.Fail(kNoOpenBracket);
  g.Next();
  CompileExpression(g, kNotRecording);
}

void CompilePushedCoordinate(CodeGenerator& g) {
  g.Next();
  if (CompileExpression(g).seen.character) g.Fail(kTypeMismatch);
  g.out.Push(AX);
  if (!g.token.IsDelimiter(kComma)) g.Fail(kNoComma);
}

CodeGenerator::CodeGenerator(const Lexicon& lexicon_in, const VariableTable& variables_in,
                             OutputFile& out_in)
    : lexicon(lexicon_in), variables(variables_in), out(out_in) {
  variable_operands_.reserve(variables.records.size());
  for (const VariableRecord& v : variables.records) {
    const int bytes = IsWordSized(v.type) ? 2 : 1;
    variable_operands_.push_back(
        {Named(v.asm_name, bytes), NamedAtBX(v.asm_name, bytes), Imm(v.low_text, v.low)});
  }
}

Arg LiteralCell(std::int64_t number) { return Numbered(Named("@", 1), number); }

Arg LiteralOffset(std::int64_t number, std::string_view after) {
  return Numbered(Offset("offset @", after), number);
}

}  // namespace tc
