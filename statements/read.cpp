// READ and READLN: a key loop collects the typed characters up to Enter;
// a number target then gets their decimal value, a string target the
// characters themselves followed by "$".
#include "statements/statements.h"

namespace tc {
namespace {

// Characters kept from one input: the number buffer holds six, a string
// 255 so that its "$" always fits.
constexpr int kNumberKeys = 6;
constexpr int kStringKeys = 255;

constexpr Arg kKeyFunction = Imm("0ch", 0x0C);
constexpr Arg kFactor10 = Cell("@Factor10");
constexpr Arg kSmesh = Cell("@Smesh");
constexpr Arg kMinus = Imm("'-'", '-');

// The labels of one READ.
struct InputLabels {
  explicit InputLabels(LabelNumber number) : n(number) {}
  const LabelNumber n;
  Label input_symbol{label::kInputSymbol, n}, end_input{label::kEndInput, n},
      end_read{label::kEndRead, n}, metka_read{label::kMetkaRead, n}, neg_read{label::kNegRead, n},
      not_minus{label::kNotMinus, n}, keep_key{label::kKeepKey, n}, rub_out{label::kRubOut, n},
      refuse{label::kRefuse, n}, show_edit{label::kShowEdit, n};
};

struct ReadTarget {
  const VariableRecord* variable = nullptr;
  bool element = false;
  bool is_string = false;
  bool word = false;     // a number stored as a 16-bit word
  bool digits = false;   // only digits and a leading "-" are taken
  bool refuses = false;  // some keys are refused: a number's other keys, a string's "$"
};

void EmitDestination(CodeGenerator& g, const ReadTarget& t) {
  if (!t.is_string) {
    g.out.Lea(DI, Cell("@ASCIIToHex"));
    return;
  }
  g.out.Lea(DI, g.Variable(*t.variable));
  if (t.element) {
    g.out.Xor(BX, BX);
    g.out.Mov(BX, DI);
    g.out.Add(BX, AX);
    g.out.Mov(DI, BX);
  }
}

// A number takes a digit, or "-" as its first key; any other key is refused.
void EmitDigitTest(CodeGenerator& g, InputLabels& l) {
  g.out.Cmp(AL, kMinus);
  g.out.Jump(kJne, l.not_minus);
  g.out.Cmp(BX, kZero);
  g.out.Jump(kJe, l.keep_key);
  g.out.Place(l.not_minus);
  g.out.Cmp(AL, Imm("'0'", '0'));
  g.out.Jump(kJb, l.refuse);
  g.out.Cmp(AL, Imm("'9'", '9'));
  g.out.Jump(kJa, l.refuse);
  g.out.Place(l.keep_key);
}

// The key was echoed by DOS. Backspace has moved the cursor back: when a key
// was kept it is taken off, and a blank and a step back clear its place on
// the screen. A refused key is taken back off the screen the same way (back,
// blank, back). The texts are written behind the number output buffer,
// whose own "$" ends them; number output clears the buffer before use.
void EmitEditing(CodeGenerator& g, const ReadTarget& t, InputLabels& l) {
  static constexpr Arg kBackspace = Imm(8);
  g.out.Place(l.rub_out);
  g.out.Cmp(BX, kZero);
  g.out.Jump(kJe, l.input_symbol);
  g.out.Dec(DI);
  g.out.Dec(BX);
  g.out.Lea(DX, Cell("@WriteSymb", "+4"));
  if (t.refuses) {
    g.out.Jump(kJmp, l.show_edit);
    g.out.Place(l.refuse);
    g.out.Lea(DX, Cell("@WriteSymb", "+3"));
    g.out.Place(l.show_edit);
    g.out.Mov(Cell("@WriteSymb", "+3"), kBackspace);
  }
  static const FixedLines kClearKey([](Emitter& out) {
    out.Mov(Cell("@WriteSymb", "+4"), Imm("' '", ' '));
    out.Mov(Cell("@WriteSymb", "+5"), kBackspace);
    out.Mov(AH, kPrintString);
    out.Int(kDosInterrupt);
    out.Mov(AH, kKeyFunction);
  });
  g.out.Lines(kClearKey);
  g.out.Jump(kJmp, l.input_symbol);
}

void EmitKeyLoop(CodeGenerator& g, const ReadTarget& t, InputLabels& l) {
  static const FixedLines kStart([](Emitter& out) {
    out.Mov(AH, kKeyFunction);
    out.Xor(BX, BX);
  });
  static const FixedLines kNextKey([](Emitter& out) {
    out.Mov(AL, Imm("01h", 0x01));
    out.Int(kDosInterrupt);
    out.Cmp(AL, Imm(13));
  });
  static const FixedLines kKeepKey([](Emitter& out) {
    out.Mov(kAtDI, AL);
    out.Inc(DI);
    out.Inc(BX);
  });
  g.out.Lines(kStart);
  g.out.Place(l.input_symbol);
  g.out.Lines(kNextKey);
  g.out.Jump(kJe, t.is_string ? l.end_read : l.end_input);
  g.out.Cmp(AL, Imm(8));
  g.out.Jump(kJe, l.rub_out);
  // Keys beyond what the buffer holds are not kept: a number refuses them,
  // a string or a character leaves them on the screen.
  g.out.Cmp(BX, Imm(t.is_string ? kStringKeys : kNumberKeys));
  g.out.Jump(kJae, t.digits ? l.refuse : l.input_symbol);
  if (t.digits) EmitDigitTest(g, l);
  // A "$" would end the string where it stands when it is printed or copied.
  if (t.is_string) {
    g.out.Cmp(AL, Imm("'$'", '$'));
    g.out.Jump(kJe, l.refuse);
  }
  g.out.Lines(kKeepKey);
  g.out.Jump(kJmp, l.input_symbol);
  EmitEditing(g, t, l);
}

// Runs "lines" with BX set to the target's offset inside its array (kept in
// @Smesh), the character count saved in DX around them.
template <typename Lines>
void AtTarget(CodeGenerator& g, const ReadTarget& t, Lines lines) {
  if (!t.element) return lines(g.Variable(*t.variable));
  g.out.Mov(DX, BX);
  g.out.Mov(BX, kSmesh);
  lines(g.ElementAtBX(*t.variable));
  g.out.Mov(BX, DX);
}

void EmitConversion(CodeGenerator& g, const ReadTarget& t, InputLabels& l) {
  const Arg& value = t.word ? AX : AL;
  static const FixedLines kFirstDigit([](Emitter& out) {
    out.Mov(CX, Imm(10));
    out.Lea(SI, Cell("@ASCIIToHex", "-1"));
  });
  static const FixedLines kTakeDigit([](Emitter& out) {
    out.Mov(AL, Indirect("[SI+BX]", true, true, false, 0));
    out.Cmp(AL, kMinus);
  });
  static const FixedLines kDigitValue([](Emitter& out) {
    out.Instruction(kAnd, AX, Imm("000Fh", 0x000F));
    out.Mul(kFactor10);
  });
  static const FixedLines kNextFactor([](Emitter& out) {
    out.Mov(AX, kFactor10);
    out.Mul(CX);
    out.Mov(kFactor10, AX);
    out.Dec(BX);
  });
  g.out.Place(l.end_input);
  g.out.Lines(kFirstDigit);
  // The target starts from zero, so that it ends up holding just the number
  // typed; with nothing typed it stays zero.
  AtTarget(g, t, [&](const Arg& target) { g.out.Mov(target, kZero); });
  g.out.Cmp(BX, kZero);
  g.out.Jump(kJe, l.end_read);
  g.out.Place(l.metka_read);
  g.out.Lines(kTakeDigit);
  g.out.Jump(kJe, l.neg_read);
  g.out.Lines(kDigitValue);
  AtTarget(g, t, [&](const Arg& target) { g.out.Add(target, value); });
  g.out.Lines(kNextFactor);
  g.out.Jump(kJnz, l.metka_read);
  g.out.Place(l.neg_read);
  g.out.Cmp(Cell("@ASCIIToHex"), kMinus);
  g.out.Jump(kJne, l.end_read);
  if (t.element) {
    g.out.Mov(BX, kSmesh);
    g.out.Neg(g.ElementAtBX(*t.variable));
  } else {
    g.out.Neg(g.Variable(*t.variable));
  }
}

ReadTarget CompileTarget(CodeGenerator& g) {
  ReadTarget t;
  t.variable = &g.LookUpVariable();
  t.element = t.variable->is_array;
  t.is_string = t.variable->type == TypeWord::kString;
  t.word = IsWordSized(t.variable->type);
  t.digits = !t.is_string && t.variable->type != TypeWord::kChar;
  t.refuses = t.digits || t.is_string;
  if (!t.element) return t;
  CompileIndex(g);
  EmitElementOffset(g, *t.variable, ElementBytes(t.variable->type));
  g.out.Mov(kSmesh, AX);
  if (!g.token.IsDelimiter(kCloseBracket)) g.Fail(kNoCloseBracket);
  return t;
}

}  // namespace

Ending CompileRead(CodeGenerator& g) {
  bool readln = g.token.IsWord(kReadln);
  g.Next();
  if (!g.token.IsDelimiter(kOpenParen)) g.Fail(kNoOpenParen);
  g.Next();
  ReadTarget t = CompileTarget(g);
  InputLabels l(g.NextLabel(LabelFamily::kInput));
  EmitDestination(g, t);
  EmitKeyLoop(g, t, l);
  if (!t.is_string) EmitConversion(g, t, l);
  g.out.Place(l.end_read);
  g.out.Mov(kFactor10, Imm(1));
  if (t.is_string) {
    g.out.Mov(AL, Imm("'$'", '$'));
    g.out.Mov(kAtDI, AL);
  }
  if (readln) {
    static const FixedLines kLineEnd([](Emitter& out) {
      out.Mov(AH, kPrintString);
      out.Mov(DX, Offset("offset ", "@probel"));
      out.Int(kDosInterrupt);
    });
    g.out.Lines(kLineEnd);
  }
  g.Next();
  if (g.token.token_class == kDelimiterClass && !g.token.IsDelimiter(kCloseParen)) {
    g.Fail(kNoCloseParen);
  }
  return EndAtNextToken(g);
}

}  // namespace tc
