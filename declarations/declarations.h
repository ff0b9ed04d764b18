// Pass 2: the variable table, built from the VAR section.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "declarations/token_reader.h"
#include "scanner/scanner.h"
#include "support/files.h"
#include "support/widths.h"

namespace tc {

// The six type words, as variables and array elements have them.
enum class TypeWord : std::uint8_t { kNone, kInteger, kWord, kByte, kChar, kBoolean, kString };

// The type word of a reserved word number, or kNone.
TypeWord TypeWordOf(std::int64_t keyword);
// Bytes of one value of a type word (a STRING's 256 characters, without its "$").
int TypeSize(TypeWord type);
// The value of a number's digits, or -1 when it is above "max".
inline std::int64_t DecimalValue(std::string_view digits, std::int64_t max) {
  std::int64_t value = 0;
  for (char digit : digits) {
    value = value * 10 + (digit - '0');
    if (value > max) return -1;
  }
  return value;
}
// Whether values of the type are 16-bit words (INTEGER and WORD).
inline bool IsWordSized(TypeWord type) {
  return type == TypeWord::kInteger || type == TypeWord::kWord;
}

struct VariableRecord {
  std::string name;       // as first spelled in the source
  std::string type_text;  // "INTEGER", "ARRAY[1..10]BYTE", ...
  Size size = 0;
  bool is_array = false;
  TypeWord type = TypeWord::kNone;  // the simple type, or the element type of an array
  Bound low = 0;
  Bound high = 0;
  std::string low_text;  // the lower bound in plain decimal
  LineNumber line = 0;   // where the name was declared
  std::string asm_name;  // the name as the output spells it (set by pass 3)

  bool Is(TypeWord wanted) const { return !is_array && type == wanted; }
};

struct VariableTable {
  std::vector<VariableRecord> records;
  // The record of each identifier code (index into records), or -1.
  std::vector<std::int32_t> record_of_identifier;
};

// Runs pass 2 over the token file; malformed declarations end the compilation
// with a diagnostic, and the short notes about array declarations go to the
// console. A "checked" program's data segment also holds the checks' data.
void ReadDeclarations(InputFile tokens, const Lexicon& lexicon, VariableTable& table,
                      Console& console, bool checked = false);

// Bytes of the data segment: variables, literals and the runtime's cells,
// and in a checked program the checks' texts and bounds records.
std::int64_t DataSegmentBytes(const VariableTable& table, const Lexicon& lexicon,
                              bool checked = false);
// Bytes of one variable in the data segment: every string carries its "$".
std::int64_t StorageBytes(const VariableRecord& record);

}  // namespace tc
