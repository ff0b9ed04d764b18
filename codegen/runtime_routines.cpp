// The drawing routines that the generated program carries, written ahead of
// its main procedure when the program uses them. Each routine's body is one
// block of its lines: a label, or a mnemonic and its operands; the emitter
// lays them out (the two line routines one column further right).
#include <string_view>

#include "codegen/pass3.h"

namespace tc {
namespace {

constexpr std::string_view kWritePixel = R"(
mov  AH,0Ch
mov  BH,0
int  10h
ret
)";

constexpr std::string_view kWritePrjamajaLine = R"(
cmp  DX,BX
jne  NeRavnoX1X2
mov  @Xi,DX
mov  @Yi,AX
sub  AX,CX
cmp  AX,0
jge  Y2BolsheY1
neg  AX
jmp  ShetchukVertikal
Y2BolsheY1:
mov  @Yi,CX
ShetchukVertikal:
mov  CX,AX
inc  CX
VertikalLine:
push  CX
mov  AL,@cv
mov  CX,@Xi
mov  DX,@Yi
call  WritePixel
inc  @Yi
pop  CX
loop  VertikalLine
jmp  EndPrjamLine
NeRavnoX1X2:
cmp  CX,AX
jne  EndPrjamLine
mov  @Yi,AX
mov  @Xi,BX
sub  BX,DX
cmp  BX,0
jge  X2BolsheX1
neg  BX
jmp  ShetchukHorizont
X2BolsheX1:
mov  @Xi,DX
ShetchukHorizont:
mov  CX,BX
inc  CX
HorizontalLine:
push  CX
mov  AL,@cv
mov  CX,@Xi
mov  DX,@Yi
call  WritePixel
inc  @Xi
pop  CX
loop  HorizontalLine
EndPrjamLine:
ret
)";

constexpr std::string_view kWriteLine = R"(
mov  @Xi,DX
mov  @Yi,CX
mov  @Xi2,BX
mov  @Yi2,AX
sub  BX,DX
cmp  BX,0
jge  G1Line
neg  BX
G1Line:
mov  @dX,BX
sub  AX,CX
cmp  AX,0
jge  G2Line
neg  AX
G2Line:
mov  @dY,AX
mov  BX,@Xi2
cmp  BX,DX
je  ESignX1X2Line
jg  GSignX1X2Line
mov  @S1,-1
jmp  NextSign1
GSignX1X2Line:
mov  @S1,1
jmp  NextSign1
ESignX1X2Line:
mov  @S1,0
NextSign1:
mov  AX,@Yi2
cmp  AX,CX
je  ESignY1Y2Line
jg  GSignY1Y2Line
mov  @S2,-1
jmp  NextSign2
GSignY1Y2Line:
mov  @S2,1
jmp  NextSign2
ESignY1Y2Line:
mov  @S2,0
NextSign2:
mov  AX,@dY
mov  BX,@dX
cmp  AX,BX
jle  NotSwap
mov  @dX,AX
mov  @dY,BX
mov  @obmen,1
jmp  AfterSwap
NotSwap:
mov  @obmen,0
AfterSwap:
mov  AX,@dY
mov  BX,2
mul  BX
mov  BX,@dX
sub  AX,BX
inc  @ince
mov  BX,@ince
cmp  BX,2
jne  NotDec05
dec  AX
mov  @ince,0
NotDec05:
mov  @e,AX
mov  CX,@dX
NextPixelOfLine:
push  CX
mov  CX,@Xi
mov  DX,@Yi
mov  AL,@cv
call  WritePixel
mov  AX,@e
cmp  AX,0
jl  EndWhileInLine
WhileInLine:
mov  AL,@obmen
cmp  AL,0
jne  Not@obmen1InLine
mov  AX,@S2
add  @Yi,AX
jmp  EndIf1InLine
Not@obmen1InLine:
mov  AX,@S1
add  @Xi,AX
EndIf1InLine:
mov  AX,@dX
mov  BX,2
mul  BX
sub  @e,AX
mov  AX,@e
cmp  AX,0
jge  WhileInLine
EndWhileInLine:
mov  AL,@obmen
cmp  AL,0
jne  Not@obmen2InLine
mov  AX,@S1
add  @Xi,AX
jmp  EndIf2InLine
Not@obmen2InLine:
mov  AX,@S2
add  @Yi,AX
EndIf2InLine:
mov  AX,@dY
mov  BX,2
mul  BX
add  @e,AX
pop  CX
loop  CoolJmpInLine
jmp  EndLine
CoolJmpInLine:
jmp  NextPixelOfLine
EndLine:
ret
)";

constexpr std::string_view kDeltaForCircle = R"(
mov  BX,2
inc  @Xi
dec  @Yi
mov  AX,@Yi
mul  BX
mov  CX,AX
mov  AX,@Xi
mul  BX
sub  AX,CX
add  AX,@di
add  AX,2
mov  @di,AX
ret
)";

constexpr std::string_view kWriteCircle = R"(
mov  @cv,AL
mov  @Xi,0
mov  @Pr,0
mov  @Yi,BX
mov  @SmeshX,DX
mov  @SmeshY,CX
mov  AX,1
sub  AX,BX
mov  BX,2
mul  BX
mov  @di,AX
StartCircle:
mov  DX,@Yi
mov  CX,@Xi
mov  AX,@SmeshX
add  CX,AX
mov  AX,@SmeshY
add  DX,AX
mov  AL,@cv
call  WritePixel
mov  DX,@Yi
mov  CX,@Xi
neg  DX
mov  AX,@SmeshX
add  CX,AX
mov  AX,@SmeshY
add  DX,AX
mov  AL,@cv
call  WritePixel
mov  DX,@Yi
mov  CX,@Xi
neg  CX
mov  AX,@SmeshX
add  CX,AX
mov  AX,@SmeshY
add  DX,AX
mov  AL,@cv
call  WritePixel
mov  DX,@Yi
mov  CX,@Xi
neg  DX
neg  CX
mov  AX,@SmeshX
add  CX,AX
mov  AX,@SmeshY
add  DX,AX
mov  AL,@cv
call  WritePixel
cmp  @di,0
jge  Di1InCircle
mov  BX,2
mov  AX,@di
mul  BX
mov  CX,AX
mov  AX,@Yi
mul  BX
add  AX,CX
dec  AX
cmp  AX,0
jg  DeltaInCircle
inc  @Xi
mov  AX,@Xi
mov  BX,2
mul  BX
mov  BX,@di
add  AX,BX
inc  AX
mov  @di,AX
jmp  NextCircle
DeltaInCircle:
call  DeltaForCircle
jmp  NextCircle
Di1InCircle:
cmp  @di,0
je  Di2InCircle
mov  BX,2
mov  AX,@Xi
mul  BX
mov  CX,AX
mov  AX,@di
mul  BX
sub  AX,CX
dec  AX
cmp  AX,0
jg  DeltaStrihInCircle
call  DeltaForCircle
jmp  NextCircle
DeltaStrihInCircle:
dec  @Yi
mov  AX,@Yi
mov  BX,2
mul  BX
mov  BX,@di
sub  BX,AX
inc  BX
mov  @di,BX
jmp  NextCircle
Di2InCircle:
call  DeltaForCircle
NextCircle:
mov  AX,@Yi
mov  BX,@Pr
cmp  AX,BX
jl  EndCircle
jmp  StartCircle
EndCircle:
ret
)";

constexpr std::string_view kWriteRectangle = R"(
mov  @dX,DX
mov  @dy,CX
mov  @Xi2,BX
mov  @Yi2,AX
mov  AX,CX
call  WritePrjamajaLine
mov  DX,@dX
mov  CX,@dY
mov  BX,DX
mov  AX,@Yi2
call  WritePrjamajaLine
mov  DX,@dX
mov  CX,@Yi2
mov  BX,@Xi2
mov  AX,CX
call  WritePrjamajaLine
mov  DX,@Xi2
mov  CX,@dY
mov  BX,DX
mov  AX,@Yi2
call  WritePrjamajaLine
ret
)";

// The fill keeps its pending points on the machine stack. It stays inside
// the screen (columns 0 to 319, rows 0 to 199) and keeps at most 15000
// points pending, so that no fill can run the stack out of its segment.
constexpr std::string_view kFlood = R"(
mov  @cvzal,AL
push  CX
push  DX
inc  @SchSteck
xor  AX,AX
mov  AH,0Dh
mov  BH,0
int  10h
mov  @cvvn,AL
WhileInFlood:
mov  @obmen,1
pop  DX
pop  CX
push  CX
push  DX
xor  AX,AX
mov  AH,0Dh
mov  BH,0
int  10h
cmp  AL,@cvzal
je  CvZal
mov  AL,@cvzal
call  WritePixel
pop  DX
pop  CX
push  CX
push  DX
mov  @Xi,CX
mov  @Yi,DX
mov  @obmen,0
CvZal:
mov  AX,@SchSteck
cmp  AX,0
jne  SteckNotNil1
jmp  NilInSteck
SteckNotNil1:
pop  DX
pop  CX
dec  @SchSteck
mov  AX,@SchSteck
cmp  AX,0
je  SteckNil
mov  AL,@obmen
cmp  AL,0
je  NotFlag
pop  DX
pop  CX
push  CX
push  DX
mov  @Xi,CX
mov  @Yi,DX
SteckNil:
NotFlag:
mov  CX,@Xi
inc  CX
mov  DX,@Yi
xor  AX,AX
mov  AH,0Dh
mov  BH,0
int  10h
cmp  AL,@cvzal
je  NextIfInFlood1
cmp  AL,@cvvn
jne  NextIfInFlood1
cmp  CX,319
jg  NextIfInFlood1
cmp  @SchSteck,15000
jae  NextIfInFlood1
push  CX
push  DX
inc  @SchSteck
NextIfInFlood1:
dec  CX
dec  DX
xor  AX,AX
mov  AH,0Dh
mov  BH,0
int  10h
cmp  AL,@cvzal
je  NextIfInFlood2
cmp  AL,@cvvn
jne  NextIfInFlood2
cmp  DX,0
jl  NextIfInFlood2
cmp  @SchSteck,15000
jae  NextIfInFlood2
push  CX
push  DX
inc  @SchSteck
NextIfInFlood2:
dec  CX
inc  DX
xor  AX,AX
mov  AH,0Dh
mov  BH,0
int  10h
cmp  AL,@cvzal
je  NextIfInFlood3
cmp  AL,@cvvn
jne  NextIfInFlood3
cmp  CX,0
jl  NextIfInFlood3
cmp  @SchSteck,15000
jae  NextIfInFlood3
push  CX
push  DX
inc  @SchSteck
NextIfInFlood3:
inc  CX
inc  DX
xor  AX,AX
mov  AH,0Dh
mov  BH,0
int  10h
cmp  AL,@cvzal
je  NextIfInFlood4
cmp  AL,@cvvn
jne  NextIfInFlood4
cmp  DX,199
jg  NextIfInFlood4
cmp  @SchSteck,15000
jae  NextIfInFlood4
push  CX
push  DX
inc  @SchSteck
NextIfInFlood4:
NilInSteck:
mov  AX,@SchSteck
cmp  AX,0
je  EndFlood
jmp  WhileInFlood
EndFlood:
ret
)";

// Writes a routine body: label lines from column 1, instruction lines with
// their mnemonic ending in the given column.
void WriteBody(Emitter& out, std::string_view body, int column) {
  while (!body.empty()) {
    std::size_t end = body.find('\n');
    std::string_view line = body.substr(0, end);
    body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
    if (line.empty()) continue;
    if (line.back() == ':') {
      out.Line(line);
      continue;
    }
    std::size_t space = line.find(' ');
    if (space == std::string_view::npos) {
      out.InstructionEndingAt(column, line);
    } else {
      out.InstructionEndingAt(column, line.substr(0, space), line.substr(space + 2));
    }
  }
}

void WriteRoutine(Emitter& out, std::string_view head, std::string_view body, std::string_view end,
                  int column = Emitter::kMnemonicColumn) {
  out.Line(head);
  WriteBody(out, body, column);
  out.Line(end);
  out.EmptyLine();
}

}  // namespace

void WriteRuntimeRoutines(Emitter& out, const FeatureFlags& flags) {
  // Every routine draws through WritePixel and the graphics cells, which
  // exist only in a program that switches to graphics.
  if (!flags.init_graph) return;
  constexpr int kLineColumn = Emitter::kMnemonicColumn + 1;
  if (flags.circle) {
    WriteRoutine(out, "DeltaForCircle   proc  far", kDeltaForCircle, "DeltaForCircle   endp");
  }
  WriteRoutine(out, "WritePixel       proc  far", kWritePixel, "WritePixel       endp");
  if (flags.line || flags.rectangle) {
    WriteRoutine(out, "WritePrjamajaLine proc far", kWritePrjamajaLine, "WritePrjamajaLine endp",
                 kLineColumn);
  }
  if (flags.line) {
    WriteRoutine(out, "WriteLine        proc  far", kWriteLine, "WriteLine         endp",
                 kLineColumn);
  }
  if (flags.circle) {
    WriteRoutine(out, "WriteCircle      proc  far", kWriteCircle, "WriteCircle      endp");
  }
  if (flags.rectangle) {
    WriteRoutine(out, "WriteRectangle   proc  far", kWriteRectangle, "WriteRectangle   endp");
  }
  if (flags.small_flood) {
    WriteRoutine(out, "Flood            proc  far", kFlood, "Flood            endp");
  }
}

}  // namespace tc
