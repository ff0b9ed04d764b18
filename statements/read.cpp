// READ and READLN: a key loop collects the typed characters up to Enter;
// a number target then gets their decimal value, a string target the
// characters themselves followed by "$".
#include "codegen/pass3.h"

namespace tc {
namespace {

// Characters kept from one input: the number buffer holds six, a string
// 255 so that its "$" always fits.
constexpr int kNumberKeys = 6;
constexpr int kStringKeys = 255;

struct ReadTarget {
  const VariableRecord* variable = nullptr;
  bool element = false;
  bool is_string = false;
  bool word = false;    // a number stored as a 16-bit word
  bool digits = false;  // only digits and a leading "-" are taken
};

void EmitDestination(CodeGenerator& g, const ReadTarget& t) {
  if (!t.is_string) {
    g.out.Instruction("lea", "DI,@ASCIIToHex");
    return;
  }
  g.out.Instruction("lea", "DI,", t.variable->asm_name);
  if (t.element) {
    g.out.Instruction("xor", "BX,BX");
    g.out.Instruction("mov", "BX,DI");
    g.out.Instruction("add", "BX,AX");
    g.out.Instruction("mov", "DI,BX");
  }
}

// A number takes a digit, or "-" as its first key; any other key is refused.
void EmitDigitTest(CodeGenerator& g, LabelNumber n) {
  g.out.Instruction("cmp", "AL,'-'");
  g.out.Jump("jne", "NotMinus", n);
  g.out.Instruction("cmp", "BX,0");
  g.out.Jump("je", "KeepKey", n);
  g.out.Label("NotMinus", n);
  g.out.Instruction("cmp", "AL,'0'");
  g.out.Jump("jb", "Refuse", n);
  g.out.Instruction("cmp", "AL,'9'");
  g.out.Jump("ja", "Refuse", n);
  g.out.Label("KeepKey", n);
}

// The key was echoed by DOS. Backspace has moved the cursor back: when a key
// was kept it is taken off, and a blank and a step back clear its place on
// the screen. A refused key is taken back off the screen the same way (back,
// blank, back). The texts are written behind the number output buffer,
// whose own "$" ends them; number output clears the buffer before use.
void EmitEditing(CodeGenerator& g, const ReadTarget& t, LabelNumber n) {
  g.out.Label("RubOut", n);
  g.out.Instruction("cmp", "BX,0");
  g.out.Jump("je", "InputSymbol", n);
  g.out.Instruction("dec", "DI");
  g.out.Instruction("dec", "BX");
  g.out.Instruction("lea", "DX,@WriteSymb+4");
  if (t.digits) {
    g.out.Jump("jmp", "ShowEdit", n);
    g.out.Label("Refuse", n);
    g.out.Instruction("lea", "DX,@WriteSymb+3");
    g.out.Label("ShowEdit", n);
    g.out.Instruction("mov", "@WriteSymb+3,8");
  }
  g.out.Instruction("mov", "@WriteSymb+4,' '");
  g.out.Instruction("mov", "@WriteSymb+5,8");
  g.out.Instruction("mov", "AH,09h");
  g.out.Instruction("int", "21h");
  g.out.Instruction("mov", "AH,0ch");
  g.out.Jump("jmp", "InputSymbol", n);
}

void EmitKeyLoop(CodeGenerator& g, const ReadTarget& t, LabelNumber n) {
  g.out.Instruction("mov", "AH,0ch");
  g.out.Instruction("xor", "BX,BX");
  g.out.Label("InputSymbol", n);
  g.out.Instruction("mov", "AL,01h");
  g.out.Instruction("int", "21h");
  g.out.Instruction("cmp", "AL,13");
  g.out.Jump("je", t.is_string ? "EndRead" : "EndInput", n);
  g.out.Instruction("cmp", "AL,8");
  g.out.Jump("je", "RubOut", n);
  // Keys beyond what the buffer holds are not kept: a number refuses them,
  // a string or a character leaves them on the screen.
  g.out.Instruction("cmp", "BX,", t.is_string ? kStringKeys : kNumberKeys);
  g.out.Jump("jae", t.digits ? "Refuse" : "InputSymbol", n);
  if (t.digits) EmitDigitTest(g, n);
  g.out.Instruction("mov", "[DI],AL");
  g.out.Instruction("inc", "DI");
  g.out.Instruction("inc", "BX");
  g.out.Jump("jmp", "InputSymbol", n);
  EmitEditing(g, t, n);
}

// Runs "lines" with BX set to the target's offset inside its array (kept in
// @Smesh), the character count saved in DX around them.
template <typename Lines>
void AtTarget(CodeGenerator& g, const ReadTarget& t, Lines lines) {
  if (!t.element) return lines("");
  g.out.Instruction("mov", "DX,BX");
  g.out.Instruction("mov", "BX,@Smesh");
  lines("[BX]");
  g.out.Instruction("mov", "BX,DX");
}

void EmitConversion(CodeGenerator& g, const ReadTarget& t, LabelNumber n) {
  const std::string& name = t.variable->asm_name;
  std::string_view reg = t.word ? ",AX" : ",AL";
  g.out.Label("EndInput", n);
  g.out.Instruction("mov", "CX,10");
  g.out.Instruction("lea", "SI,@ASCIIToHex-1");
  // The target starts from zero, so that it ends up holding just the number
  // typed; with nothing typed it stays zero.
  AtTarget(g, t, [&](std::string_view at) { g.out.Instruction("mov", name, at, ",0"); });
  g.out.Instruction("cmp", "BX,0");
  g.out.Jump("je", "EndRead", n);
  g.out.Label("MetkaRead", n);
  g.out.Instruction("mov", "AL,[SI+BX]");
  g.out.Instruction("cmp", "AL,'-'");
  g.out.Jump("je", "NegRead", n);
  g.out.Instruction("and", "AX,000Fh");
  g.out.Instruction("mul", "@Factor10");
  AtTarget(g, t, [&](std::string_view at) { g.out.Instruction("add", name, at, reg); });
  g.out.Instruction("mov", "AX,@Factor10");
  g.out.Instruction("mul", "CX");
  g.out.Instruction("mov", "@Factor10,AX");
  g.out.Instruction("dec", "BX");
  g.out.Jump("jnz", "MetkaRead", n);
  g.out.Label("NegRead", n);
  g.out.Instruction("cmp", "@ASCIIToHex,'-'");
  g.out.Jump("jne", "EndRead", n);
  if (t.element) {
    g.out.Instruction("mov", "BX,@Smesh");
    g.out.Instruction("neg", name, "[BX]");
  } else {
    g.out.Instruction("neg", name);
  }
}

ReadTarget CompileTarget(CodeGenerator& g) {
  ReadTarget t;
  t.variable = &g.LookUpVariable();
  t.element = t.variable->is_array;
  t.is_string = t.variable->type == TypeWord::kString;
  t.word = IsWordSized(t.variable->type);
  t.digits = !t.is_string && t.variable->type != TypeWord::kChar;
  if (!t.element) return t;
  g.Next();
  if (!g.token.IsDelimiter(kOpenBracket)) g.Fail(kNoOpenBracket);
  g.Next();
  g.index_depth = 0;
  CompileExpression(g);
  EmitElementOffset(g, *t.variable, ElementBytes(t.variable->type));
  g.out.Instruction("mov", "@Smesh,AX");
  if (!g.token.IsDelimiter(kCloseBracket)) g.Fail(kNoCloseBracket);
  return t;
}

}  // namespace

void CompileRead(CodeGenerator& g) {
  bool readln = g.token.IsWord(kReadln);
  g.Next();
  if (!g.token.IsDelimiter(kOpenParen)) g.Fail(kNoOpenParen);
  g.Next();
  ReadTarget t = CompileTarget(g);
  LabelNumber n = g.NextLabel(g.read_counter);
  EmitDestination(g, t);
  EmitKeyLoop(g, t, n);
  if (!t.is_string) EmitConversion(g, t, n);
  g.out.Label("EndRead", n);
  g.out.Instruction("mov", "@Factor10,1");
  if (t.is_string) {
    g.out.Instruction("mov", "AL,'$'");
    g.out.Instruction("mov", "[DI],AL");
  }
  if (readln) {
    g.out.Instruction("mov", "AH,09h");
    g.out.Instruction("mov", "DX,offset @probel");
    g.out.Instruction("int", "21h");
  }
  g.Next();
  if (g.token.token_class == kDelimiterClass && !g.token.IsDelimiter(kCloseParen)) {
    g.Fail(kNoCloseParen);
  }
  g.Next();
  g.need_next_token = true;
}

}  // namespace tc
