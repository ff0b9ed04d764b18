/*
 * Decides what a line is from its first one or two tokens and splits the remaining tokens into
 * operands without interpreting them. parseStatement starts parseRest at the first token; when a
 * label is found, parseLabelled calls parseRest again behind the colon, so the rest of the line
 * follows the same rules. An error text can come back beside a statement that is already filled
 * in, so it must be tested first.
 */
#include "line_parser.hpp"

#include <set>

namespace dosasm {
namespace {

bool isPunct(const Token& t, char c) { return t.kind == TokenKind::Punct && t.punct == c; }

// Keep this set in step with kindOfNamedDirective: a word added only here would fall through to
// Data there.
const std::set<std::string>& namedDirectives() {
  static const std::set<std::string> words{"SEGMENT", "ENDS", "PROC", "ENDP", "DB", "DW"};
  return words;
}

StatementKind kindOfNamedDirective(const std::string& keyword) {
  if (keyword == "SEGMENT") return StatementKind::Segment;
  if (keyword == "ENDS") return StatementKind::Ends;
  if (keyword == "PROC") return StatementKind::Proc;
  if (keyword == "ENDP") return StatementKind::Endp;
  return StatementKind::Data;
}

// Brackets and parentheses share one depth count, so the tokens of "3 dup (1,2),4" give two
// operands, "3 dup (1,2)" and "4". With no tokens left the result is an empty list, not a list
// with one empty operand.
std::vector<std::vector<Token>> splitOperands(const std::vector<Token>& tokens, size_t from,
                                              std::string& error) {
  std::vector<std::vector<Token>> operands;
  if (from >= tokens.size()) return operands;
  operands.emplace_back();
  int depth = 0;
  for (size_t i = from; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    if (isPunct(t, '[') || isPunct(t, '(')) ++depth;
    if (isPunct(t, ']') || isPunct(t, ')')) --depth;
    if (depth == 0 && isPunct(t, ',')) {
      if (operands.back().empty()) error = "operand missing before ','";
      operands.emplace_back();
      continue;
    }
    operands.back().push_back(t);
  }
  if (operands.back().empty()) error = "operand missing after ','";
  return operands;
}

StatementParse parseRest(const std::vector<Token>& tokens, size_t start);

StatementParse withOperands(StatementKind kind, std::string name, std::string keyword,
                            const std::vector<Token>& tokens, size_t from) {
  StatementParse result;
  result.statement.kind = kind;
  result.statement.name = std::move(name);
  result.statement.keyword = std::move(keyword);
  result.statement.operands = splitOperands(tokens, from, result.error);
  return result;
}

StatementParse parseLabelled(const std::vector<Token>& tokens, size_t start) {
  StatementParse rest = parseRest(tokens, start + 2);
  // Must run before the label is stored below, because a label found here belongs to the nested
  // call.
  if (!rest.statement.label.empty()) rest.error = "two labels on one line";
  // Empty is accepted so that a label can stand alone on its line.
  if (rest.statement.kind != StatementKind::Empty &&
      rest.statement.kind != StatementKind::Instruction) {
    rest.error = "a label can only stand before an instruction";
  }
  rest.statement.label = tokens[start].text;
  return rest;
}

StatementParse parseRest(const std::vector<Token>& tokens, size_t start) {
  if (start >= tokens.size()) return {};
  const Token& first = tokens[start];
  if (isPunct(first, '.') && start + 1 < tokens.size() && tokens[start + 1].text == "8086" &&
      start + 2 == tokens.size()) {
    StatementParse result;
    result.statement.kind = StatementKind::Processor;
    return result;
  }
  if (first.kind != TokenKind::Identifier) {
    return {Statement{}, "a line cannot start with '" + first.text + "'"};
  }
  const std::string keyword = upper(first.text);
  // The second token is examined before the first is taken as a keyword, so "title db 5" declares
  // data named title instead of being a title line.
  if (start + 1 < tokens.size()) {
    const Token& second = tokens[start + 1];
    if (isPunct(second, ':')) return parseLabelled(tokens, start);
    const std::string secondWord = upper(second.text);
    if (second.kind == TokenKind::Identifier && namedDirectives().contains(secondWord)) {
      return withOperands(kindOfNamedDirective(secondWord), first.text, secondWord, tokens,
                          start + 2);
    }
  }
  if (keyword == "TITLE" || keyword == "SUBTTL") {
    StatementParse result;
    result.statement.kind = StatementKind::Title;
    return result;
  }
  if (keyword == "DB" || keyword == "DW") {
    return withOperands(StatementKind::Data, "", keyword, tokens, start + 1);
  }
  if (keyword == "ASSUME")
    return withOperands(StatementKind::Assume, "", keyword, tokens, start + 1);
  if (keyword == "END") return withOperands(StatementKind::End, "", keyword, tokens, start + 1);
  // Any other word counts as a mnemonic here; whether it exists is not checked at this point.
  return withOperands(StatementKind::Instruction, "", keyword, tokens, start + 1);
}

}  // namespace

StatementParse parseStatement(const std::vector<Token>& tokens) { return parseRest(tokens, 0); }

}  // namespace dosasm
