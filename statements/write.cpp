// WRITE, WRITELN and WRITEXY: each item is printed at the cursor through
// DOS function 09h (a "$" inside a literal through function 02h); numbers
// are turned into decimal digits first.
#include <algorithm>
#include <string>
#include <string_view>

#include "statements/statements.h"

namespace tc {
namespace {

constexpr Arg kWriteSymb = Cell("@WriteSymb");

void EmitPrint(CodeGenerator& g) {
  static const FixedLines kPrint([](Emitter& out) {
    out.Int(kDosInterrupt);
    out.Sub(AX, AX);
  });
  g.out.Lines(kPrint);
}

// Prints the "$"-ended text at "text".
void EmitPrintText(CodeGenerator& g, const Arg& text) {
  g.out.Mov(AH, kPrintString);
  g.out.Mov(DX, text);
  EmitPrint(g);
}

// A "$" inside a literal, which function 09h would take for the literal's
// end: function 02h prints it as one character.
void EmitDollar(CodeGenerator& g) {
  g.out.Mov(AH, Imm("02h", 0x02));
  g.out.Mov(DL, Imm("'$'", '$'));
  g.out.Int(kDosInterrupt);
}

// The literal's data line holds its bytes one for one, then "$". A literal
// is printed in pieces: each run of bytes other than "$" by function 09h
// from where the run starts in that line ("offset @3+6"), so the print
// stops at the next "$", and each "$" of its own by EmitDollar. A literal
// without one (or an empty one) is a single run.
void WriteLiteralItem(CodeGenerator& g) {
  const std::string& text = g.lexicon.literals.Text(g.token.number);
  g.out.EmptyLine();
  std::size_t at = 0;
  do {
    if (at < text.size() && text[at] == '$') {
      EmitDollar(g);
      ++at;
      continue;
    }
    g.out.Mov(AH, kPrintString);
    std::string after;
    if (at != 0) after.append("+").append(std::to_string(at));
    g.out.Mov(DX, LiteralOffset(g.token.number, after));
    g.out.Int(kDosInterrupt);
    at = std::min(text.find('$', at), text.size());
  } while (at < text.size());
  g.out.Sub(AX, AX);
}

void WriteStringItem(CodeGenerator& g, const VariableRecord& v) {
  g.out.EmptyLine();
  EmitPrintText(g, Offset("offset ", v.asm_name));
}

void WriteStringElementItem(CodeGenerator& g, const VariableRecord& array) {
  CompileIndex(g);
  EmitElementOffset(g, array, 257);
  if (!g.token.IsDelimiter(kCloseBracket)) g.Fail(kNoCloseBracket);
  g.out.Lea(SI, g.Variable(array));
  g.out.Xor(BX, BX);
  g.out.Mov(BX, SI);
  g.out.Add(BX, AX);
  g.out.Mov(DX, BX);
  g.out.Mov(AH, kPrintString);
  EmitPrint(g);
}

void WriteCharacterItem(CodeGenerator& g, const VariableRecord& v) {
  g.out.EmptyLine();
  g.out.Lea(DI, kWriteSymb);
  g.out.Mov(AL, g.Variable(v));
  g.out.Add(DI, Imm(5));
  g.out.Mov(kAtDI, AL);
  EmitPrintText(g, DI);
}

// A number item: the expression's value in decimal, with "-" when negative.
// It is printed as a word when it holds an INTEGER or WORD operand or a
// constant above 127, otherwise as a byte.
void WriteNumberItem(CodeGenerator& g) {
  LabelNumber n = g.NextLabel(LabelFamily::kNumberOutput);
  Label clear{label::kChistka, n}, digit{label::kPologit, n}, positive{label::kNotOtr, n};
  const OperandTypes seen = CompileExpression(g).seen;
  bool word = seen.integer || seen.word || seen.large_constant;
  // The constant operands, made when the compiler is built, and the runs
  // of lines between the labels and jumps, laid out at their first use.
  static constexpr Arg kMinus = Imm("'-'", '-'), kSpace = Imm("' '", ' '), kTen = Imm(10),
                       kSix = Imm(6), kDigitBase = Imm("30h", 0x30);
  static constexpr Arg kLastDigit = Cell("@WriteSymb", "+5");
  static constexpr Arg kBeforeDI = Indirect("[DI-1]", false, false, true, -1);
  static const FixedLines kBlankDigits([](Emitter& out) {
    out.Push(AX);
    out.Lea(DI, kWriteSymb);
    out.Mov(CX, kSix);
    out.Mov(AL, kSpace);
  });
  static const FixedLines kBlankOne([](Emitter& out) {
    out.Mov(kAtDI, AL);
    out.Inc(DI);
  });
  static const FixedLines kToLastDigit([](Emitter& out) {
    out.Pop(AX);
    out.Lea(DI, kLastDigit);
    out.Mov(BX, kTen);
  });
  static const FixedLines kOneDigit([](Emitter& out) {
    out.Mov(DX, kZero);
    out.Div(BX);
    out.Instruction(kOr, DL, kDigitBase);
    out.Mov(kAtDI, DL);
    out.Dec(DI);
    out.Cmp(AX, kZero);
  });
  static const FixedLines kPrintDigits([](Emitter& out) {
    out.EmptyLine();
    out.Mov(AH, kPrintString);
    out.Inc(DI);
    out.Mov(DX, DI);
    out.Cmp(kWriteSymb, kMinus);
  });
  static const FixedLines kPutMinus([](Emitter& out) {
    out.Mov(BH, kMinus);
    out.Mov(kBeforeDI, BH);
    out.Dec(DX);
  });
  static const FixedLines kNegateWord([](Emitter& out) {
    out.Mov(kWriteSymb, kMinus);
    out.Neg(AX);
  });
  static const FixedLines kNegateByte([](Emitter& out) {
    out.Mov(kWriteSymb, kMinus);
    out.Neg(AL);
  });
  Emitter& out = g.out;
  out.Lines(kBlankDigits);
  out.Place(clear);
  out.Lines(kBlankOne);
  out.Jump(kLoop, clear);
  out.Lines(kToLastDigit);
  out.Cmp(word ? AX : AL, kZero);
  out.Jump(kJns, digit);
  out.Lines(word ? kNegateWord : kNegateByte);
  out.Place(digit);
  out.Lines(kOneDigit);
  out.Jump(kJne, digit);
  out.Lines(kPrintDigits);
  out.Jump(kJne, positive);
  out.Lines(kPutMinus);
  out.Place(positive);
  EmitPrint(g);
}

// Compiles one item; returns whether the current token is already the one
// after it (a number item's expression has read it).
bool WriteItem(CodeGenerator& g) {
  const VariableRecord* v = g.token.token_class == kIdentifierClass ? &g.LookUpVariable() : nullptr;
  if (g.token.token_class == kLiteralClass) {
    WriteLiteralItem(g);
  } else if (v != nullptr && v->Is(TypeWord::kString)) {
    WriteStringItem(g, *v);
  } else if (v != nullptr && v->is_array && v->type == TypeWord::kString) {
    WriteStringElementItem(g, *v);
  } else if (v != nullptr && v->Is(TypeWord::kChar)) {
    WriteCharacterItem(g, *v);
  } else {
    // Everything else starts an expression: numbers, INTEGER, WORD, BYTE and
    // BOOLEAN variables, elements, "(" and GETPIX.
    WriteNumberItem(g);
    return true;
  }
  return false;
}

void CompileCursorPosition(CodeGenerator& g) {
  CompilePushedCoordinate(g);  // column
  CompilePushedCoordinate(g);  // row
  g.out.Mov(AH, Imm("02h", 0x02));
  g.out.Pop(BX);
  g.out.Mov(DH, BL);
  g.out.Pop(BX);
  g.out.Mov(DL, BL);
  g.out.Mov(BH, kZero);
  g.out.Int(kVideoInterrupt);
}

}  // namespace

Ending CompileWrite(CodeGenerator& g) {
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
    static const FixedLines kLineEnd([](Emitter& out) {
      out.Mov(AH, kPrintString);
      out.Mov(DX, Offset("offset ", "@probel"));
      out.Int(kDosInterrupt);
      out.Sub(AX, AX);
    });
    g.out.Lines(kLineEnd);
  }
  return EndAtNextToken(g);
}

}  // namespace tc
