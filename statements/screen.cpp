// CLRSCR and ANYKEY, and the graphics mode switches INITGRAPH and
// CLOSEGRAPH: fixed lines each, no arguments; the token after the word is
// taken as the statement's separator.
#include "codegen/pass3.h"

namespace tc {
namespace {

void EndFixedStatement(CodeGenerator& g) {
  g.Next();
  g.need_next_token = true;
}

}  // namespace

void CompileClrScr(CodeGenerator& g) {
  g.out.Instruction("mov", "AX,0600h");
  g.out.Instruction("mov", "BH,07");
  g.out.Instruction("mov", "CX,0000");
  g.out.Instruction("mov", "DX,184Fh");
  g.out.Instruction("int", "10h");
  g.out.Instruction("mov", "AH,02");
  g.out.Instruction("mov", "BH,00");
  g.out.Instruction("mov", "DX,0000");
  g.out.Instruction("int", "10h");
  g.out.EmptyLine();
  EndFixedStatement(g);
}

void CompileAnyKey(CodeGenerator& g) {
  // These three lines keep five blanks after the mnemonic.
  g.out.Instruction("mov", "   ah,0ch");
  g.out.Instruction("mov", "   al,01h");
  g.out.Instruction("int", "   21h");
  EndFixedStatement(g);
}

void CompileInitGraph(CodeGenerator& g) {
  g.out.Instruction("mov", "AH,0Fh");
  g.out.Instruction("int", "10h");
  g.out.Instruction("mov", "@VR,AL");
  g.out.Instruction("mov", "AH,0");
  g.out.Instruction("mov", "AL,13h");
  g.out.Instruction("int", "10h");
  g.out.EmptyLine();
  EndFixedStatement(g);
}

void CompileCloseGraph(CodeGenerator& g) {
  g.out.EmptyLine();
  g.out.Instruction("mov", "AH,0");
  g.out.Instruction("mov", "AL,@VR");
  g.out.Instruction("int", "10h");
  g.out.EmptyLine();
  EndFixedStatement(g);
}

}  // namespace tc
