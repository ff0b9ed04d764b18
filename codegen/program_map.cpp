/*
 * Builds the map text in one pass over the line marks and one over the variable records. Variable
 * offsets are stored nowhere: they are summed here, so the loop must follow the order in which the
 * data segment lays variables out.
 */
#include "codegen/program_map.h"

#include <cstdio>

namespace tc {
namespace {

std::string Hex(std::uint64_t offset) {
  char text[24];
  std::snprintf(text, sizeof text, "%04llX", static_cast<unsigned long long>(offset));
  return text;
}

}  // namespace

std::string ProgramMap(const LineMarks& marks, const VariableTable& variables,
                       std::uint32_t code_bytes) {
  std::string map =
      "; ExitAsm.map: where each source line's code starts in CodeSg, and the variables\n"
      "; in DataSg; offsets in hexadecimal\n";
  for (std::size_t i = 0; i < marks.size(); ++i) {
    // A mark that the next one follows at the same offset owns no code.
    if (i + 1 < marks.size() && marks[i + 1].code_offset == marks[i].code_offset) continue;
    map += "line " + std::to_string(marks[i].line) + " " + Hex(marks[i].code_offset) + "\n";
  }
  map += "end " + Hex(code_bytes) + "\n";
  // Variables open the data segment without gaps. An INTEGER followed by a STRING gives 0000 and
  // 0002, and the next variable starts at 0103 (2 + 257 bytes).
  std::int64_t offset = 0;
  for (const VariableRecord& v : variables.records) {
    const std::int64_t bytes = StorageBytes(v);
    map += "var " + v.name + " " + v.type_text + " " + Hex(static_cast<std::uint64_t>(offset)) +
           " " + std::to_string(bytes) + "\n";
    offset += bytes;
  }
  return map;
}

}  // namespace tc
