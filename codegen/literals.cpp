// How string literals reach the assembler: as the data bytes of their "@"
// line, and as the value of an operand. Bytes that cannot stand between the
// assembler's quotes on one line (NUL, CR, LF) are written as numbers, and an
// apostrophe is doubled, so that the assembled bytes are the literal's own.
#include <algorithm>
#include <string>

#include "asm8086/constants.h"
#include "codegen/pass3.h"

namespace tc {
namespace {

bool NeedsNumber(char c) { return c == '\0' || c == '\r' || c == '\n'; }

}  // namespace

// The operand of a literal's data line: its bytes, then "$".
std::string LiteralData(std::string_view text) {
  std::string operand;
  bool in_quote = false;
  for (char c : text) {
    if (NeedsNumber(c)) {
      if (in_quote) operand += "',";
      in_quote = false;
      operand += std::to_string(static_cast<unsigned char>(c)) + ",";
      continue;
    }
    if (!in_quote) operand += "'";
    in_quote = true;
    operand += c;
    if (c == '\'') operand += '\'';
  }
  if (in_quote) operand += "',";
  return operand + "'$'";
}

std::string LiteralValue(std::string_view text) {
  if (text.empty()) return "0";
  if (std::any_of(text.begin(), text.end(), NeedsNumber)) {
    std::int64_t value = 0;
    asm8086::CharacterValue(text, value);  // the first byte high
    return std::to_string(value);
  }
  std::string quoted = "'";
  for (char c : text) {
    quoted += c;
    if (c == '\'') quoted += '\'';
  }
  return quoted + "'";
}

}  // namespace tc
