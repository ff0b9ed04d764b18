// Splits one source line of the assembly text into tokens.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dosasm {

enum class TokenKind { Identifier, Number, String, Punct };

struct Token {
  TokenKind kind = TokenKind::Punct;
  std::string text;  // identifier or number text as written; string contents unquoted
  char punct = 0;    // for Punct: one of , : [ ] ( ) + - * / .
};

struct LexResult {
  std::vector<Token> tokens;
  std::string error;  // empty when the line was tokenized
};

// Tokenizes a line; a ';' outside quotes starts a comment that runs to the end of the line.
LexResult tokenizeLine(std::string_view line);

// Upper-cases the ASCII letters of a text; names are compared this way everywhere.
std::string upper(std::string_view text);

// Reads a number token ("12", "0Ch", "4C00h", "1010b"); false when it is malformed.
bool parseNumber(std::string_view text, int64_t& value);

}  // namespace dosasm
