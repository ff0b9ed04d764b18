// The run-time checks of a checked program: every array index is compared
// with the array's bounds and every divisor with zero before it is used. A
// failed check prints one line through DOS, "(7): ИНДЕКС a[11] ВНЕ ГРАНИЦ
// 1..10" or "(7): ДЕЛЕНИЕ НА НОЛЬ", and ends the program with exit code 201
// or 200. The routines are near procedures ahead of the main procedure; each
// check in the program's code is three instructions.
#pragma once

#include "codegen/pass3.h"

namespace tc {

// The data of the checks, after the runtime cells: the message texts and
// one bounds record per array ("@Bounds" and the variable's place).
void WriteCheckData(Emitter& out, const VariableTable& variables);
// The routines the checks call.
void WriteCheckRoutines(CodeGenerator& g);
// With the index in AX: the check of "array"'s bounds. Leaves AX as it is;
// BX and DX are taken.
void EmitIndexCheck(CodeGenerator& g, const VariableRecord& array);
// The way out of a division whose divisor is zero: the checked program's
// message, or the unchecked program's quiet end.
void EmitZeroDivisorExit(CodeGenerator& g);

}  // namespace tc
