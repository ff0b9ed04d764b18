// The output file as a whole: banner, segments, data, runtime routines, the
// main procedure around the program body, and the end directive.
#include <string>

#include "codegen/checks.h"
#include "codegen/pass3.h"
#include "support/runtime_cells.h"

namespace tc {
namespace {

const std::string kFrameTop = "\xC9" + std::string(50, '\xCD') + "\xBB";
const std::string kFrameBottom = "\xC8" + std::string(50, '\xCD') + "\xBC";
constexpr std::string_view kCredits[] = {
    "Kompiler of a small teaching language",
    "Target: 16-bit DOS, MASM/TASM syntax",
    "Assemble and link this file to run it",
    "Written by the compiler; do not edit",
};

void WriteBanner(Emitter& out) {
  out.Line(";" + kFrameTop);
  for (std::string_view credit : kCredits) {
    std::size_t left = (50 - credit.size()) / 2;
    std::string field = std::string(left, ' ') + std::string(credit);
    field.resize(50, ' ');
    out.Line(";\xBA" + field + "\xBA");
  }
  out.Line(";" + kFrameBottom);
}

void WriteStackSegment(Emitter& out) {
  out.Line("Title         Kompiler");
  out.Line(";-------------------------------------------");
  out.Line("StackSg       segment  para stack 'Stack'");
  out.Directive("dw", "32767 dup(?)");
  out.Line("StackSg       ends");
  out.Line(";-------------------------------------------");
}

void WriteVariable(Emitter& out, const VariableRecord& v) {
  if (v.is_array) {
    if (v.type == TypeWord::kString) {
      out.Data(v.asm_name, "db", v.size / 256, " dup(256 dup(' '),'$')");
    } else if (IsWordSized(v.type)) {
      out.Data(v.asm_name, "dw", v.size / 2, " dup(0)");
    } else {
      out.Data(v.asm_name, "db", v.size, " dup(0)");
    }
  } else if (v.type == TypeWord::kString) {
    out.Data(v.asm_name, "db", "256 dup(' '),'$'");
  } else if (IsWordSized(v.type)) {
    out.Data(v.asm_name, "dw", "00");
  } else {
    out.Data(v.asm_name, "db", "0");
  }
}

void WriteRuntimeCells(Emitter& out, bool graphics) {
  for (const RuntimeCell& cell : kTextCells) out.Data(cell.name, cell.directive, cell.value);
  if (!graphics) return;
  for (const RuntimeCell& cell : kGraphicsCells) out.Data(cell.name, cell.directive, cell.value);
}

void WriteDataSegment(Emitter& out, const VariableTable& variables, const Lexicon& lexicon,
                      bool checked) {
  out.Line("DataSg        segment  para 'Data'");
  for (const VariableRecord& v : variables.records) WriteVariable(out, v);
  const auto& literals = lexicon.literals.entries();
  for (std::size_t n = 1; n <= literals.size(); ++n) {
    std::string name = "@";
    name += std::to_string(n);
    out.Data(name, "db", LiteralData(literals[n - 1]));
  }
  WriteRuntimeCells(out, lexicon.words_used.Has(kInitGraph));
  if (checked) WriteCheckData(out, variables);
  out.Line("DataSg        ends");
  out.Line(";------------------------------------------");
}

void WriteProgramHead(Emitter& out) {
  out.Line("Begin            Proc  far");
  out.Push(DS);
  out.Sub(AX, AX);
  out.Push(AX);
  out.Mov(AX, Frame("DataSg"));
  out.Mov(DS, AX);
  out.EmptyLine();
}

void WriteExitInstructions(CodeGenerator& g) {
  g.out.Line("EndPrg:           ");  // the label line keeps its trailing blanks
  g.end_program.offset = g.out.code_bytes();
  g.out.Mov(AX, Imm("4C00h", 0x4C00));
  g.out.Int(kDosInterrupt);
  g.out.Instruction(kRet);
}

void WriteProgramEnd(Emitter& out) {
  out.Line("Begin            endp");
  out.Line("CodeSg           ends");
  out.Text("                  end Begin");
}

}  // namespace

LabelNumber CodeGenerator::NextLabel(LabelFamily family) {
  // A label number past the counter's width would repeat or turn negative.
  LabelNumber number = 0;
  if (!labels.Next(family, number)) Fail(kOutOfLimits);
  return number;
}

const VariableRecord& CodeGenerator::LookUpVariable() const {
  const auto& index = variables.record_of_identifier;
  std::int64_t code = token.number;
  if (token.token_class != kIdentifierClass || code < 1 ||
      code >= static_cast<std::int64_t>(index.size()) ||
      index[static_cast<std::size_t>(code)] < 0) {
    Fail(kUnknownVariable);
  }
  return variables.records[static_cast<std::size_t>(index[static_cast<std::size_t>(code)])];
}

void WriteOutputHead(CodeGenerator& g, Routines routines) {
  Emitter& out = g.out;
  WriteBanner(out);
  WriteStackSegment(out);
  WriteDataSegment(out, g.variables, g.lexicon, g.checked);
  out.Line("CodeSg        segment  para 'Code'");
  out.Directive("assume", "CS:CodeSg,DS:DataSg,SS:StackSg");
  out.EmptyLine();
  WriteRuntimeRoutines(out, routines);
  if (g.checked) WriteCheckRoutines(g);
  WriteProgramHead(out);
}

void WriteOutputTail(CodeGenerator& g) {
  WriteExitInstructions(g);
  // Checked once the whole body is compiled, so that its own errors come
  // first; a refused output then ends after the exit instructions.
  if (g.out.past_limit()) {
    ReportError(kOutOfLimits, g.out.line_past_limit().value_or(g.reader.line()));
  }
  WriteProgramEnd(g.out);
}

}  // namespace tc
