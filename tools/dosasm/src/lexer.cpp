/*
 * Cuts a line into tokens in one walk from left to right, where the first character alone decides
 * the kind of each token. Names and numbers are taken as written, without judging them: a number's
 * form is checked only when parseNumber is called on its text. The walk ends at the first
 * character it cannot use, and the result then holds the tokens read so far beside the error text,
 * so the error has to be tested before the tokens are used.
 */
#include "lexer.hpp"

#include <cctype>

#include "asm8086/constants.h"

namespace dosasm {
namespace {

// Takes an unsigned char because std::isalpha is undefined for negative values, which a plain char
// above 127 may be.
bool isNameStart(unsigned char c) {
  return std::isalpha(c) || c == '_' || c == '@' || c == '$' || c == '?';
}

bool isNameChar(unsigned char c) { return isNameStart(c) || std::isdigit(c); }

bool isPunct(char c) {
  switch (c) {
    case ',':
    case ':':
    case '[':
    case ']':
    case '(':
    case ')':
    case '+':
    case '-':
    case '*':
    case '/':
    case '.':
      return true;
    default:
      return false;
  }
}

// Reads a quoted string starting at line[pos] (the quote); a doubled quote stands for one.
bool readString(std::string_view line, size_t& pos, std::string& out) {
  // From here `pos` stands behind the opening quote; on success it ends behind the closing one,
  // where the caller goes on.
  const char quote = line[pos++];
  while (pos < line.size()) {
    const char c = line[pos++];
    if (c == '\r' || c == '\0') return false;
    if (c != quote) {
      out.push_back(c);
      continue;
    }
    // 'it''s' gives it's. A quote that ends the line has no partner and so closes the string.
    if (pos < line.size() && line[pos] == quote) {
      out.push_back(quote);
      ++pos;
      continue;
    }
    return true;
  }
  return false;
}

}  // namespace

std::string upper(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

bool parseNumber(std::string_view text, int64_t& value) {
  return asm8086::ParseNumber(text, value);
}

LexResult tokenizeLine(std::string_view line) {
  LexResult result;
  size_t pos = 0;
  while (pos < line.size()) {
    const auto c = static_cast<unsigned char>(line[pos]);
    if (c == ';') break;
    if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
      ++pos;
      continue;
    }
    Token token;
    if (c == '\'' || c == '"') {
      token.kind = TokenKind::String;
      if (!readString(line, pos, token.text)) {
        result.error = "missing closing quote (or a carriage return or NUL byte inside quotes)";
        return result;
      }
    } else if (std::isdigit(c)) {
      // Letters are collected too, so "0Ch" stays one token.
      token.kind = TokenKind::Number;
      while (pos < line.size() && isNameChar(static_cast<unsigned char>(line[pos]))) {
        token.text.push_back(line[pos++]);
      }
    } else if (isNameStart(c)) {
      token.kind = TokenKind::Identifier;
      while (pos < line.size() && isNameChar(static_cast<unsigned char>(line[pos]))) {
        token.text.push_back(line[pos++]);
      }
    } else if (isPunct(static_cast<char>(c))) {
      token.kind = TokenKind::Punct;
      token.punct = static_cast<char>(c);
      token.text = std::string(1, static_cast<char>(c));
      ++pos;
    } else {
      result.error = "invalid character in line (byte " + std::to_string(c) + ")";
      return result;
    }
    result.tokens.push_back(std::move(token));
  }
  return result;
}

}  // namespace dosasm
