// Pass 3's code generator: its state, the frame of the output around the
// program body, expressions and the helpers the statements share. The
// statements themselves (statements/) sit on top of it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "codegen/codegen.h"
#include "codegen/emitter.h"
#include "codegen/labels.h"
#include "codegen/runtime_routines.h"
#include "declarations/declarations.h"
#include "declarations/token_reader.h"
#include "scanner/scanner.h"
#include "support/diagnostics.h"
#include "support/runtime_cells.h"

namespace tc {

struct CodeGenerator {
  // The variables' names in the output (asm_name) are set already.
  CodeGenerator(const Lexicon& lexicon_in, const VariableTable& variables_in, OutputFile& out_in);

  const Lexicon& lexicon;
  const VariableTable& variables;
  Emitter out;
  TokenReader reader;
  Token token;  // the current token
  LabelCounters labels;
  // The exit sequence at the end of the main procedure; a zero divisor jumps there.
  Label end_program{"EndPrg"};
  // Whether the code checks indexes and divisors, and the routines it calls
  // when it does (codegen/checks.h).
  bool checked = false;
  Label check_index{"Check_Index"};
  Label check_zero{"Check_Zero"};
  // Around the current token: the "{" blocks of IF and FOR not closed yet,
  // the statements being compiled, and the line of the innermost one.
  int open_blocks = 0;
  int open_statements = 0;
  LineNumber statement_line = 0;

  void Next() { reader.Read(token); }
  [[noreturn]] void Fail(ErrorCode code) const { ReportError(code, reader.line()); }
  // The family's next label number (diagnostic 27 past the counter's width).
  LabelNumber NextLabel(LabelFamily family);
  // The variable of the current identifier token (diagnostic 32 when none).
  const VariableRecord& LookUpVariable() const;

  // A variable's operands, made once: the variable itself, its element at
  // BX, and the lower bound of an array as a constant.
  const Arg& Variable(const VariableRecord& v) const { return OperandsOf(v).whole; }
  const Arg& ElementAtBX(const VariableRecord& v) const { return OperandsOf(v).at_bx; }
  const Arg& LowBound(const VariableRecord& v) const { return OperandsOf(v).low; }

 private:
  struct VariableOperands {
    Arg whole, at_bx, low;
  };
  const VariableOperands& OperandsOf(const VariableRecord& v) const {
    return variable_operands_[static_cast<std::size_t>(&v - variables.records.data())];
  }
  std::vector<VariableOperands> variable_operands_;
};

// The output ahead of the program body (banner, segments, data, runtime
// routines, the head of the main procedure), and after it (the exit
// sequence, the check of the code segment's size, the end directive).
void WriteOutputHead(CodeGenerator& g, Routines routines);
void WriteOutputTail(CodeGenerator& g);
void WriteRuntimeRoutines(Emitter& out, Routines routines);

// The operand types an expression held, as the statements check them.
struct OperandTypes {
  bool integer = false;
  bool byte = false;
  bool character = false;
  bool word = false;            // decides the width of printed numbers
  bool large_constant = false;  // a number above 127 (likewise)
};

// What an expression found: the types of the operands it recorded, and
// whether it still records at its end. An array element records its own
// type and none inside its index, recording again once the outermost index
// ends; a GETPIX operand leaves nothing recorded and recording off.
struct TypeRecord {
  OperandTypes seen;
  bool recording = true;
};
inline constexpr TypeRecord kNotRecording{{}, false};

// Compiles an expression, its value in AX; it goes on from "record" (a
// fresh record by default) and returns the record as it leaves it.
TypeRecord CompileExpression(CodeGenerator& g, TypeRecord record = {});
// With an array's name current: the "[" and the index after it, its operands
// not recorded; the current token is then the one after the index.
void CompileIndex(CodeGenerator& g);
// Reads the token after "(" or ",", compiles a coordinate with no CHAR
// operand, pushes it, and requires the "," after it.
void CompilePushedCoordinate(CodeGenerator& g);

// The operand text of a literal used as a value, and its data operand.
std::string LiteralValue(std::string_view text);
std::string LiteralData(std::string_view text);
// Bytes between two elements of an array as stores and input address them.
int ElementBytes(TypeWord type);
// The element offset from an index in AX: (index - low) times the element size.
void EmitElementOffset(CodeGenerator& g, const VariableRecord& array, int element_bytes);

// The interrupts the generated code calls: DOS's functions and the video
// BIOS; and the DOS function that prints the "$"-ended text at DX.
inline constexpr Arg kDosInterrupt = Imm("21h", 0x21);
inline constexpr Arg kVideoInterrupt = Imm("10h", 0x10);
inline constexpr Arg kPrintString = Imm("09h", 0x09);
// The constant 0, the operand the generators write most.
inline constexpr Arg kZero = Imm(0);

// The runtime cell of this name (support/runtime_cells.h), "after" it ("+3").
constexpr Arg Cell(std::string_view name, std::string_view after = {}) {
  for (const RuntimeCell& cell : kTextCells) {
    if (cell.name == name) return Named(cell.name, cell.directive == "dw" ? 2 : 1, after);
  }
  for (const RuntimeCell& cell : kGraphicsCells) {
    if (cell.name == name) return Named(cell.name, cell.directive == "dw" ? 2 : 1, after);
  }
  throw "no runtime cell of this name";  // a compile-time error in a constant
}
// The data line of literal "number" ("@3"), and its offset as a constant,
// or the offset of a byte inside it ("after" is "+6": "offset @3+6").
Arg LiteralCell(std::int64_t number);
Arg LiteralOffset(std::int64_t number, std::string_view after = {});

}  // namespace tc
