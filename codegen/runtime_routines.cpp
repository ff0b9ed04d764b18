// The drawing routines that the generated program carries, written ahead of
// its main procedure when the program uses them. Each routine's body is one
// block of its lines: a label, or a mnemonic and its operands; the emitter
// lays them out (the two line routines one column further right).
#include "codegen/runtime_routines.h"

#include <array>
#include <string_view>

#include "codegen/asm_names.h"
#include "codegen/pass3.h"

namespace tc {
namespace {

constexpr std::string_view kWritePixelBody = R"(
mov  AH,0Ch
mov  BH,0
int  10h
ret
)";

constexpr std::string_view kWritePrjamajaLineBody = R"(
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

constexpr std::string_view kWriteLineBody = R"(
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

constexpr std::string_view kDeltaForCircleBody = R"(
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

constexpr std::string_view kWriteCircleBody = R"(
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

constexpr std::string_view kWriteRectangleBody = R"(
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

// The fill paints the 4-connected area of the seed's colour, inside columns
// 0 to 319 and rows 0 to 199, one horizontal span at a time (a scanline fill).
// A pending span is three words in the stack segment: the row to scan (low
// byte) with its direction (high byte, 1 down or 0FFh up), its first column
// and the column after its last; the row before it in that direction is
// already painted over those columns. Spans are kept from SS:8000 upwards and
// stay 1024 bytes below the stack pointer of the call (`@decY` holds the
// highest place a span may take), which leaves the machine stack room for
// its own use and for interrupts; `@SchSteck` counts them. SS:0 to SS:7999
// is a bitmap of the screen, one bit a pixel: a span that finds no room is
// marked there instead. Once no span is pending, the bitmap is scanned and
// every marked pixel that still has the area's colour seeds the fill again,
// until no mark is left. `@obmen` says how far the bitmap is in use: 0 not
// cleared yet in this fill, 1 clear or being scanned, 2 marked since the
// last scan began. Every pixel is read a bounded number of times, so the
// time grows with the pixels painted, and no pixel of the area is left out.

// Pending span: AL = row to scan, AH = direction, columns BX to CX - 1. A
// row off the screen is not kept; AX, BX, CX and DX are kept.
constexpr std::string_view kPushInFloodBody = R"(
cmp  AL,200
jae  PushedInFlood
cmp  BP,@decY
ja  FullInFlood
mov  [BP],AX
mov  [BP+2],BX
mov  [BP+4],CX
add  BP,6
inc  @SchSteck
PushedInFlood:
ret
FullInFlood:
push  AX
push  BX
push  CX
push  DX
push  SI
push  BP
mov  SI,AX
cmp  @obmen,0
jne  ClearedInFlood
xor  AX,AX
mov  BP,AX
ClearInFlood:
mov  [BP],AX
add  BP,2
cmp  BP,8000
jb  ClearInFlood
ClearedInFlood:
mov  @obmen,2
mov  AX,SI
mov  AH,0
mov  SI,40
mul  SI
mov  SI,AX
mov  DX,CX
MarkInFlood:
mov  AX,BX
mov  CL,3
shr  AX,CL
add  AX,SI
mov  BP,AX
mov  CL,BL
and  CL,7
mov  AL,1
shl  AL,CL
or  [BP],AL
inc  BX
cmp  BX,DX
jl  MarkInFlood
pop  BP
pop  SI
pop  DX
pop  CX
pop  BX
pop  AX
ret
)";

// Fills from the seed CX, DX (a pixel of the area's colour) until no span is
// pending; BP is the first free place for a span.
constexpr std::string_view kFillInFloodBody = R"(
mov  BX,CX
inc  CX
mov  AL,DL
inc  AL
mov  AH,1
call  PushInFlood
mov  AL,DL
mov  AH,0FFh
call  PushInFlood
SpanInFlood:
cmp  @SchSteck,0
jne  TakeInFlood
ret
TakeInFlood:
sub  BP,6
dec  @SchSteck
mov  AX,[BP]
mov  @S2,AX
mov  SI,[BP+2]
mov  DI,[BP+4]
dec  DI
mov  DL,AL
mov  DH,0
mov  CX,SI
LeftInFlood:
cmp  CX,0
jl  LeftEndInFlood
mov  AH,0Dh
mov  BH,0
int  10h
cmp  AL,@cvvn
jne  LeftEndInFlood
mov  AL,@cvzal
call  WritePixel
dec  CX
jmp  LeftInFlood
LeftEndInFlood:
cmp  CX,SI
jge  SkipInFlood
inc  CX
mov  @Xi,CX
cmp  CX,SI
je  RightStartInFlood
mov  BX,CX
mov  CX,SI
mov  AX,@S2
neg  AH
add  AL,AH
call  PushInFlood
RightStartInFlood:
mov  CX,SI
inc  CX
RightInFlood:
cmp  CX,319
jg  RightEndInFlood
mov  AH,0Dh
mov  BH,0
int  10h
cmp  AL,@cvvn
jne  RightEndInFlood
mov  AL,@cvzal
call  WritePixel
inc  CX
jmp  RightInFlood
RightEndInFlood:
mov  BX,@Xi
mov  AX,@S2
add  AL,AH
call  PushInFlood
mov  BX,DI
inc  BX
cmp  CX,BX
jle  SkipInFlood
mov  AX,@S2
neg  AH
add  AL,AH
call  PushInFlood
SkipInFlood:
inc  CX
NextInFlood:
cmp  CX,DI
jle  TestInFlood
jmp  SpanInFlood
TestInFlood:
mov  AH,0Dh
mov  BH,0
int  10h
cmp  AL,@cvvn
je  FoundInFlood
inc  CX
jmp  NextInFlood
FoundInFlood:
mov  @Xi,CX
jmp  RightInFlood
)";

constexpr std::string_view kFloodBody = R"(
mov  @cvzal,AL
push  SI
push  DI
push  BP
cmp  CX,320
jae  NoFillInFlood
cmp  DX,200
jae  NoFillInFlood
mov  AH,0Dh
mov  BH,0
int  10h
cmp  AL,@cvzal
jne  SeedInFlood
NoFillInFlood:
jmp  EndFlood
SeedInFlood:
mov  @cvvn,AL
mov  @obmen,0
mov  AX,SP
sub  AX,1030
mov  @decY,AX
mov  BP,8000
call  FillInFlood
RescanInFlood:
cmp  @obmen,2
jne  EndFlood
mov  @obmen,1
mov  @dX,0
ScanInFlood:
mov  BP,@dX
mov  AL,[BP]
cmp  AL,0
jne  BitsInFlood
inc  @dX
cmp  @dX,8000
jb  ScanInFlood
jmp  RescanInFlood
BitsInFlood:
mov  CX,0
LowBitInFlood:
test  AL,1
jnz  BitInFlood
shr  AL,1
inc  CX
jmp  LowBitInFlood
BitInFlood:
mov  AL,1
shl  AL,CL
not  AL
and  [BP],AL
mov  AX,@dX
shl  AX,1
shl  AX,1
shl  AX,1
add  AX,CX
mov  DX,0
mov  BX,320
div  BX
mov  CX,DX
mov  DX,AX
mov  AH,0Dh
mov  BH,0
int  10h
cmp  AL,@cvvn
jne  ScanInFlood
mov  BP,8000
call  FillInFlood
jmp  ScanInFlood
EndFlood:
pop  BP
pop  DI
pop  SI
ret
)";

}  // namespace

// clang-format off
// By Routine. The bytes of each are checked against the assembler's layout
// by the code size tests.
constexpr RuntimeRoutine kRuntimeRoutines[kRoutineCount] = {
    {"DeltaForCircle   proc  far", kDeltaForCircleBody, "DeltaForCircle   endp", 0, 36},
    {"WritePixel       proc  far", kWritePixelBody, "WritePixel       endp", 0, 7},
    {"WritePrjamajaLine proc far", kWritePrjamajaLineBody, "WritePrjamajaLine endp", 1, 112},
    {"WriteLine        proc  far", kWriteLineBody, "WriteLine         endp", 1, 293},
    {"WriteCircle      proc  far", kWriteCircleBody, "WriteCircle      endp", 0, 299},
    {"WriteRectangle   proc  far", kWriteRectangleBody, "WriteRectangle   endp", 0, 78},
    {"PushInFlood      proc  near", kPushInFloodBody, "PushInFlood      endp", 0, 110},
    {"FillInFlood      proc  near", kFillInFloodBody, "FillInFlood      endp", 0, 198},
    {"Flood            proc  far", kFloodBody, "Flood            endp", 0, 166},
};
// clang-format on

namespace {

// Calls "name" with each name the routines define: a procedure's (its head
// up to the first blank) and each label's.
template <typename Name>
constexpr void ForEachOwnName(Name name) {
  for (const RuntimeRoutine& routine : kRuntimeRoutines) {
    name(routine.head.substr(0, routine.head.find(' ')));
    ForEachLine(routine, [&](std::string_view line) {
      if (line.back() == ':') name(line.substr(0, line.size() - 1));
    });
  }
}

constexpr std::size_t CountOwnNames() {
  std::size_t count = 0;
  ForEachOwnName([&](std::string_view) { ++count; });
  return count;
}

constexpr auto kOwnNames = [] {
  std::array<std::string_view, CountOwnNames()> names{};
  std::size_t count = 0;
  ForEachOwnName([&](std::string_view name) {
    std::size_t at = count++;
    for (; at > 0 && CompareIgnoringCase(name, names[at - 1]) < 0; --at) names[at] = names[at - 1];
    names[at] = name;
  });
  return names;
}();

// Calls "put" with the pieces of a routine body's lines, laid out: label
// lines from column 1, instruction lines with their mnemonic ending in the
// routine's column, each line ended by CR LF.
template <typename Put>
constexpr void LayOut(const RuntimeRoutine& routine, Put put) {
  constexpr std::string_view kBlanks = "                                ";
  const int column = Emitter::kMnemonicColumn + routine.extra_column;
  ForEachLine(routine, [&](std::string_view line) {
    if (line.back() != ':') {
      const std::size_t space = line.find(' ');
      const std::string_view word = line.substr(0, space);
      const int blanks = column - static_cast<int>(word.size());
      put(kBlanks.substr(0, blanks < 1 ? 1 : static_cast<std::size_t>(blanks)));
      put(word);
      if (space != std::string_view::npos && space + 2 < line.size()) {
        put("  ");
        put(line.substr(space + 2));
      }
    } else {
      put(line);
    }
    put("\r\n");
  });
}

constexpr std::size_t LaidOutBytes() {
  std::size_t bytes = 0;
  for (const RuntimeRoutine& routine : kRuntimeRoutines) {
    LayOut(routine, [&](std::string_view piece) { bytes += piece.size(); });
  }
  return bytes;
}

// The bodies of all routines laid out when the compiler is built: routine
// i is text[start[i]] up to text[start[i + 1]].
struct LaidOutBodies {
  std::array<char, LaidOutBytes()> text{};
  std::array<std::size_t, kRoutineCount + 1> start{};
};
constexpr LaidOutBodies kLaidOutBodies = [] {
  LaidOutBodies laid{};
  std::size_t at = 0;
  for (int i = 0; i < kRoutineCount; ++i) {
    laid.start[static_cast<std::size_t>(i)] = at;
    LayOut(kRuntimeRoutines[i], [&](std::string_view piece) {
      for (char c : piece) laid.text[at++] = c;
    });
  }
  laid.start[kRoutineCount] = at;
  return laid;
}();

// Writes a routine: its head, its body as one block, its end; the body's
// bytes are known as a whole.
void WriteRoutine(Emitter& out, std::size_t index) {
  const RuntimeRoutine& routine = kRuntimeRoutines[index];
  const std::size_t start = kLaidOutBodies.start[index];
  out.Line(routine.head);
  out.Text(std::string_view(kLaidOutBodies.text.data() + start,
                            kLaidOutBodies.start[index + 1] - start));
  out.AddCode(routine.bytes);
  out.Line(routine.end);
  out.EmptyLine();
}

}  // namespace

OwnNameList RoutineOwnNames() { return {kOwnNames.data(), kOwnNames.size()}; }

void WriteRuntimeRoutines(Emitter& out, Routines routines) {
  for (int i = 0; i < kRoutineCount; ++i) {
    if (routines.Has(static_cast<Routine>(i))) WriteRoutine(out, static_cast<std::size_t>(i));
  }
}

}  // namespace tc
