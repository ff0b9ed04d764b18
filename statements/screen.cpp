// CLRSCR and ANYKEY, and the graphics mode switches INITGRAPH and
// CLOSEGRAPH: fixed lines each, no arguments; the token after the word is
// taken as the statement's separator.
#include "statements/statements.h"

namespace tc {

Ending CompileClrScr(CodeGenerator& g) {
  g.out.Mov(AX, Imm("0600h", 0x0600));
  g.out.Mov(BH, Imm("07", 7));
  g.out.Mov(CX, Imm("0000", 0));
  g.out.Mov(DX, Imm("184Fh", 0x184F));
  g.out.Int(kVideoInterrupt);
  g.out.Mov(AH, Imm("02", 2));
  g.out.Mov(BH, Imm("00", 0));
  g.out.Mov(DX, Imm("0000", 0));
  g.out.Int(kVideoInterrupt);
  g.out.EmptyLine();
  return EndAtNextToken(g);
}

Ending CompileAnyKey(CodeGenerator& g) {
  // These three lines keep five blanks after the mnemonic.
  g.out.Mov(Spelled(AH, "   ah"), Imm("0ch", 0x0C));
  g.out.Mov(Spelled(AL, "   al"), Imm("01h", 0x01));
  g.out.Int(Imm("   21h", 0x21));
  return EndAtNextToken(g);
}

Ending CompileInitGraph(CodeGenerator& g) {
  g.out.Mov(AH, Imm("0Fh", 0x0F));
  g.out.Int(kVideoInterrupt);
  g.out.Mov(Cell("@VR"), AL);
  g.out.Mov(AH, kZero);
  g.out.Mov(AL, Imm("13h", 0x13));
  g.out.Int(kVideoInterrupt);
  g.out.EmptyLine();
  return EndAtNextToken(g);
}

Ending CompileCloseGraph(CodeGenerator& g) {
  g.out.EmptyLine();
  g.out.Mov(AH, kZero);
  g.out.Mov(AL, Cell("@VR"));
  g.out.Int(kVideoInterrupt);
  g.out.EmptyLine();
  return EndAtNextToken(g);
}

}  // namespace tc
