// The output file as a whole: banner, segments, data, runtime routines, the
// main procedure around the program body, and the end directive.
#include <string>

#include "codegen/asm_names.h"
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
  out.Instruction("dw", "32767 dup(?)");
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

void WriteDataSegment(Emitter& out, const VariableTable& variables, const Lexicon& lexicon) {
  out.Line("DataSg        segment  para 'Data'");
  for (const VariableRecord& v : variables.records) WriteVariable(out, v);
  const auto& literals = lexicon.literals.entries();
  for (std::size_t n = 1; n <= literals.size(); ++n) {
    std::string name = "@";
    name += std::to_string(n);
    out.Data(name, "db", LiteralData(literals[n - 1]));
  }
  WriteRuntimeCells(out, lexicon.flags.init_graph);
  out.Line("DataSg        ends");
  out.Line(";------------------------------------------");
}

void WriteProgramHead(Emitter& out) {
  out.Line("Begin            Proc  far");
  out.Instruction("push", "DS");
  out.Instruction("sub", "AX,AX");
  out.Instruction("push", "AX");
  out.Instruction("mov", "AX,DataSg");
  out.Instruction("mov", "DS,AX");
  out.EmptyLine();
}

void WriteExitInstructions(Emitter& out) {
  out.Line("EndPrg:           ");
  out.Instruction("mov", "AX,4C00h");
  out.Instruction("int", "21h");
  out.Instruction("ret");
}

void WriteProgramEnd(Emitter& out) {
  out.Line("Begin            endp");
  out.Line("CodeSg           ends");
  out.Text("                  end Begin");
}

}  // namespace

void CheckCodeSegmentSize(CodeGenerator& g) {
  if (g.out.past_limit())
    ReportError(kOutOfLimits, g.out.line_past_limit().value_or(g.reader.line()));
}

std::uint32_t GenerateAssembly(const Lexicon& lexicon, VariableTable& variables, OutputFile& out,
                               InputFile tokens, LineMarks* line_marks) {
  for (VariableRecord& v : variables.records) v.asm_name = AssemblerName(v.name);
  CodeGenerator generator(lexicon, variables, out);
  generator.out.CollectLineMarks(line_marks);
  Emitter& emit = generator.out;
  WriteBanner(emit);
  WriteStackSegment(emit);
  WriteDataSegment(emit, variables, lexicon);
  emit.Line("CodeSg        segment  para 'Code'");
  emit.Instruction("assume", "CS:CodeSg,DS:DataSg,SS:StackSg");
  emit.EmptyLine();
  WriteRuntimeRoutines(emit, lexicon.flags);
  WriteProgramHead(emit);
  CompileBody(generator, std::move(tokens));
  WriteExitInstructions(emit);
  // Checked once the whole body is compiled, so that its own errors come
  // first; a refused output then ends after the exit instructions.
  CheckCodeSegmentSize(generator);
  WriteProgramEnd(emit);
  return emit.code_bytes();
}

}  // namespace tc
