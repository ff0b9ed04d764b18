#include "codegen/checks.h"

#include <string>

#include "support/runtime_cells.h"

namespace tc {
namespace {

// Exit codes of a failed check, as Turbo Pascal gives them.
constexpr Arg kExitRange = Imm("4CC9h", 0x4CC9);     // 201
constexpr Arg kExitDivision = Imm("4CC8h", 0x4CC8);  // 200

// Where a field of the bounds record at BX is.
constexpr Arg kLowAtBX = Indirect("[BX]", true, false, false, 0);
constexpr Arg kSpanAtBX = Indirect("[BX+2]", true, false, false, 2);
constexpr Arg kSignedAtBX = Indirect("[BX+4]", true, false, false, 4);
constexpr int kNameInRecord = 6;

// Words of the bounds record hold indexes that show with a sign when the
// array's bounds all lie below 32768.
constexpr std::int64_t kMostSigned = 32767;

std::string BoundsName(const VariableTable& variables, const VariableRecord& array) {
  return "@Bounds" + std::to_string(&array - variables.records.data() + 1);
}

struct CheckRoutines {
  Label text{"Check_Text"}, number{"Check_Number"}, line{"Check_Line"};
};

void PrintText(Emitter& out, CheckRoutines& r, std::string_view cell) {
  out.Mov(DX, Offset("offset ", cell));
  out.Jump(kCall, r.text);
}

// Check_Text: the "$"-ended text at DX through DOS.
void WriteTextRoutine(Emitter& out, CheckRoutines& r) {
  out.StartProcedure(r.text, "Check_Text       proc  near");
  out.Mov(AH, kPrintString);
  out.Int(kDosInterrupt);
  out.Instruction(kRet);
  out.Line("Check_Text       endp");
  out.EmptyLine();
}

// Check_Number: AX in decimal, with "-" when CX is not 0 and AX is negative
// as a word; built backwards in the number output buffer. Keeps BX and CX.
void WriteNumberRoutine(Emitter& out, CheckRoutines& r) {
  Label positive{"Check_Positive"}, digit{"Check_Digit"}, print{"Check_Print"};
  out.StartProcedure(r.number, "Check_Number     proc  near");
  out.Push(BX);
  out.Push(CX);
  out.Mov(BX, Imm(10));
  out.Lea(DI, Cell("@WriteSymb", "+6"));
  out.Cmp(CX, kZero);
  out.Jump(kJe, digit);
  out.Cmp(AX, kZero);
  out.Jump(kJge, positive);
  out.Neg(AX);
  out.Jump(kJmp, digit);
  out.Place(positive);
  out.Xor(CX, CX);
  out.Place(digit);
  out.Xor(DX, DX);
  out.Div(BX);
  out.Instruction(kOr, DL, Imm("30h", 0x30));
  out.Dec(DI);
  out.Mov(kAtDI, DL);
  out.Cmp(AX, kZero);
  out.Jump(kJne, digit);
  out.Cmp(CX, kZero);
  out.Jump(kJe, print);
  out.Dec(DI);
  out.Mov(AL, Imm("'-'", '-'));
  out.Mov(kAtDI, AL);
  out.Place(print);
  out.Mov(DX, DI);
  out.Jump(kCall, r.text);
  out.Pop(CX);
  out.Pop(BX);
  out.Instruction(kRet);
  out.Line("Check_Number     endp");
  out.EmptyLine();
}

// Check_Line: a line end, then "(" the source line in DX "): ". Keeps BX.
void WriteLineRoutine(Emitter& out, CheckRoutines& r) {
  out.StartProcedure(r.line, "Check_Line       proc  near");
  out.Push(DX);
  PrintText(out, r, "@CheckLine");
  out.Pop(AX);
  out.Xor(CX, CX);
  out.Jump(kCall, r.number);
  PrintText(out, r, "@CheckClose");
  out.Instruction(kRet);
  out.Line("Check_Line       endp");
  out.EmptyLine();
}

// The last text of a failed check, the end of the program with "exit",
// and the end line of the routine.
void PrintAndExit(Emitter& out, CheckRoutines& r, std::string_view cell, const Arg& exit,
                  std::string_view end) {
  PrintText(out, r, cell);
  out.Mov(AX, exit);
  out.Int(kDosInterrupt);
  out.Line(end);
  out.EmptyLine();
}

// Check_Index: AX the index, BX the array's bounds record, DX the source
// line. Returns when low <= index <= high, AX and BX kept; otherwise prints
// "(line): ИНДЕКС name[index] ВНЕ ГРАНИЦ low..high" and ends the program.
void WriteIndexRoutine(CodeGenerator& g, CheckRoutines& r) {
  Emitter& out = g.out;
  Label outside{"Check_Outside"};
  out.StartProcedure(g.check_index, "Check_Index      proc  near");
  out.Push(AX);
  out.Sub(AX, kLowAtBX);
  out.Cmp(AX, kSpanAtBX);
  out.Pop(AX);
  out.Jump(kJa, outside);
  out.Instruction(kRet);
  out.Place(outside);
  out.Push(AX);
  out.Jump(kCall, r.line);
  PrintText(out, r, "@CheckIndex");
  out.Mov(DX, BX);
  out.Add(DX, Imm(kNameInRecord));
  out.Jump(kCall, r.text);
  out.Pop(AX);
  out.Mov(CX, kSignedAtBX);
  out.Jump(kCall, r.number);
  PrintText(out, r, "@CheckBounds");
  out.Mov(AX, kLowAtBX);
  out.Jump(kCall, r.number);
  PrintText(out, r, "@CheckDots");
  out.Mov(AX, kLowAtBX);
  out.Add(AX, kSpanAtBX);
  out.Jump(kCall, r.number);
  PrintAndExit(out, r, "@probel", kExitRange, "Check_Index      endp");
}

// Check_Zero: DX the source line; prints "(line): ДЕЛЕНИЕ НА НОЛЬ" and ends
// the program.
void WriteZeroRoutine(CodeGenerator& g, CheckRoutines& r) {
  Emitter& out = g.out;
  out.StartProcedure(g.check_zero, "Check_Zero       proc  near");
  out.Jump(kCall, r.line);
  PrintAndExit(out, r, "@CheckZero", kExitDivision, "Check_Zero       endp");
}

}  // namespace

void WriteCheckData(Emitter& out, const VariableTable& variables) {
  for (const RuntimeCell& cell : kCheckCells) out.Data(cell.name, cell.directive, cell.value);
  for (const VariableRecord& v : variables.records) {
    if (!v.is_array) continue;
    const std::int64_t span = std::int64_t{v.high} - v.low;
    const int shows_sign = v.high <= kMostSigned ? 1 : 0;
    out.Data(BoundsName(variables, v), "dw", std::int64_t{v.low}, ",", span, ",", shows_sign);
    out.Data("", "db", "'", v.name, "[$'");
  }
}

void WriteCheckRoutines(CodeGenerator& g) {
  CheckRoutines r;
  WriteTextRoutine(g.out, r);
  WriteNumberRoutine(g.out, r);
  WriteLineRoutine(g.out, r);
  WriteIndexRoutine(g, r);
  WriteZeroRoutine(g, r);
}

void EmitIndexCheck(CodeGenerator& g, const VariableRecord& array) {
  const std::string bounds = BoundsName(g.variables, array);
  g.out.Mov(DX, Imm(g.reader.line()));
  g.out.Mov(BX, Offset("offset ", bounds));
  g.out.Jump(kCall, g.check_index);
}

void EmitZeroDivisorExit(CodeGenerator& g) {
  if (!g.checked) return g.out.Jump(kJmp, g.end_program);
  g.out.Mov(DX, Imm(g.reader.line()));
  g.out.Jump(kJmp, g.check_zero);
}

}  // namespace tc
