// Pass 3: the code generator's state and the generators of every statement.
// All of pass 3's state lives in one CodeGenerator value; the statement
// generators are free functions over it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "codegen/codegen.h"
#include "codegen/emitter.h"
#include "declarations/declarations.h"
#include "declarations/token_reader.h"
#include "scanner/scanner.h"
#include "support/diagnostics.h"

namespace tc {

struct CodeGenerator {
  CodeGenerator(const Lexicon& lexicon_in, const VariableTable& variables_in, OutputFile& out_in)
      : lexicon(lexicon_in), variables(variables_in), out(out_in) {}

  const Lexicon& lexicon;
  const VariableTable& variables;
  Emitter out;
  TokenReader reader;

  // The current token and whether it has been consumed already.
  Token token;
  bool need_next_token = true;
  int block_depth = 0;
  bool program_ended = false;

  // The operand-type record of expressions.
  bool record_types = false;
  bool seen_integer = false;
  bool seen_byte = false;
  bool seen_char = false;
  bool seen_word = false;            // a WORD operand (decides the width of printed numbers)
  bool seen_large_constant = false;  // a constant above 127 (likewise)
  Counter index_depth = 0;
  int expression_depth = 0;  // open expressions, against runaway nesting

  // Label counters; each is advanced before its value is used.
  LabelNumber label_counter = 0;           // CoolJmp
  LabelNumber if_counter = 0;              // Then, AfterTHEN, AfterELSE
  LabelNumber for_counter = 0;             // For, EndFor
  LabelNumber literal_to_per_counter = 0;  // LiteralToPer
  LabelNumber write_number_counter = 0;    // Chistka, Pologit, NotOtr
  LabelNumber read_counter = 0;            // InputSymbol, EndInput, EndRead, MetkaRead, NegRead
  LabelNumber draw_line_counter = 0;       // NeRavnoX1X2Global, NeRavnoY1Y2Global, EndAllLine

  // The statement whose code is being written, for the line of a program
  // whose code does not fit its segment (the code after a nested statement
  // is its enclosing statement's).
  int statement_depth = 0;
  LineNumber statement_line = 0;

  void Next() { reader.Read(token); }
  [[noreturn]] void Fail(ErrorCode code) const { ReportError(code, reader.line()); }
  // Advances a label counter and returns its new value.
  LabelNumber NextLabel(LabelNumber& counter) const;
  // The variable of the current identifier token (diagnostic 32 when none).
  const VariableRecord& LookUpVariable() const;
  void ClearOperandTypes();
};

// Structure of the output (GenerateAssembly, codegen.h) and the statement
// loop.
void WriteRuntimeRoutines(Emitter& out, const FeatureFlags& flags);
void CompileBody(CodeGenerator& g, InputFile tokens);
// Diagnostic 27 with the line of the statement whose code takes the code
// segment past 65 536 bytes; nothing for a program that fits.
void CheckCodeSegmentSize(CodeGenerator& g);
void DispatchStatement(CodeGenerator& g);
// The statements of a "{" ... "}" block (IF and FOR).
void CompileBlock(CodeGenerator& g);

// Expressions: the value ends up in AX.
void CompileExpression(CodeGenerator& g);
void CompileExpressionAndSemicolon(CodeGenerator& g);
// Starts recording operand types afresh, as a statement does before a value
// (the index depth is left as it is).
void StartTypeRecord(CodeGenerator& g);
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

// Statements.
void CompileAssignment(CodeGenerator& g);
void CompileIf(CodeGenerator& g);
void CompileFor(CodeGenerator& g);
void CompileWrite(CodeGenerator& g);
void CompileRead(CodeGenerator& g);
void CompileClrScr(CodeGenerator& g);
void CompileAnyKey(CodeGenerator& g);
void CompileInitGraph(CodeGenerator& g);
void CompileCloseGraph(CodeGenerator& g);
void CompilePointStatement(CodeGenerator& g, bool put_pixel);
void CompileCircle(CodeGenerator& g);
void CompileLineStatement(CodeGenerator& g, bool line);
void CompileGetPix(CodeGenerator& g);

}  // namespace tc
