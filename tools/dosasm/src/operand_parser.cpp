/*
 * Parses the tokens of one operand into either a lone register or a set of prefixes with an
 * expression, which is reduced to at most one name, a constant and a list of registers. The
 * expression parser is a recursive descent in which each level of precedence calls the next
 * tighter one, from sums down to single terms. Names are kept as written and are not looked up
 * among the program's symbols. Syntax errors are thrown as exceptions inside and turned into error
 * text by parseOperand and parseConstant, so callers test a string.
 */
#include "operand_parser.hpp"

#include <stdexcept>

#include "asm8086/constants.h"

namespace dosasm {
namespace {

// A type of its own lets the handlers below catch syntax errors alone; other exceptions, such as
// running out of memory, pass through.
struct SyntaxError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

bool isPunct(const Token& t, char c) { return t.kind == TokenKind::Punct && t.punct == c; }

bool isWord(const Token& t, std::string_view word) {
  return t.kind == TokenKind::Identifier && upper(t.text) == word;
}

// Deeper nesting of brackets, parentheses and signs than this is refused.
constexpr int kMaxNesting = 64;

// Holds only a view of the tokens, which must outlive the parser. One object parses one
// expression: `pos_` only moves forward.
class ExpressionParser {
 public:
  explicit ExpressionParser(std::span<const Token> tokens) : tokens_(tokens) {}

  Expression parseAll() {
    Expression e = parseSum();
    // parseSum stops at the first token it cannot use, so without this test "5 6" would pass as 5.
    if (pos_ < tokens_.size()) throw SyntaxError("unexpected '" + tokens_[pos_].text + "'");
    return e;
  }

 private:
  bool atPunct(char c) const { return pos_ < tokens_.size() && isPunct(tokens_[pos_], c); }

  Expression parseSum() {
    Expression left = parseProduct();
    // The loop groups from the left: 10-3-2 is 5, not 9.
    while (atPunct('+') || atPunct('-')) {
      const bool minus = tokens_[pos_++].punct == '-';
      Expression right = parseProduct();
      left = minus ? subtract(std::move(left), right) : add(std::move(left), std::move(right));
    }
    return left;
  }

  Expression parseProduct() {
    Expression left = parseUnary();
    while (atPunct('*') || atPunct('/')) {
      const bool divide = tokens_[pos_++].punct == '/';
      Expression right = parseUnary();
      requireConstant(left);
      requireConstant(right);
      if (divide && right.constant == 0) throw SyntaxError("division by zero");
      // Integer division drops the remainder and the work goes from left to right, so 7/2*2 is 6.
      left.constant = divide ? left.constant / right.constant : left.constant * right.constant;
    }
    return left;
  }

  // Counts one level of nesting for as long as it lives.
  struct Nesting {
    explicit Nesting(int& depth) : depth_(depth) {
      // A throw here skips the destructor and leaves the count raised, which does no harm because
      // the exception ends this parse.
      if (++depth_ > kMaxNesting) throw SyntaxError("expression nested too deeply");
    }
    ~Nesting() { --depth_; }
    int& depth_;
  };

  Expression parseUnary() {
    // Brackets, parentheses and signs all recurse through this method, so counting here alone
    // bounds the depth of the call stack.
    const Nesting nesting(nesting_);
    if (atPunct('-')) {
      ++pos_;
      // The sign applies to the whole term with its brackets: "-2[BX]" is refused because the term
      // holds a register, while "[BX-2]" is accepted. "--5" gives 5.
      Expression e = parseUnary();
      requireConstant(e);
      e.constant = -e.constant;
      return e;
    }
    if (atPunct('+')) {
      ++pos_;
      return parseUnary();
    }
    return parsePostfix();
  }

  // "name[BX]", "[SI][BX]": each bracket after a term adds to it.
  Expression parsePostfix() {
    // "buf[BX+2]" becomes the name buf, the register BX and the constant 2, marked as bracketed.
    Expression e = parsePrimary();
    while (atPunct('[')) e = add(std::move(e), parseBracket());
    return e;
  }

  Expression parseBracket() {
    ++pos_;  // '['
    // nameTerm accepts registers only while this count is above zero. It is a count and not a flag
    // so that leaving an inner bracket does not end the outer one.
    ++bracketDepth_;
    Expression inner = parseSum();
    --bracketDepth_;
    if (!atPunct(']')) throw SyntaxError("missing ']'");
    ++pos_;
    // Keeps "[5]" distinct from the plain constant 5, although both have the same value.
    inner.bracketed = true;
    return inner;
  }

  Expression parsePrimary() {
    if (pos_ >= tokens_.size()) throw SyntaxError("operand expected");
    const Token& t = tokens_[pos_];
    if (isPunct(t, '[')) return parseBracket();
    if (isPunct(t, '(')) return parseParenthesis();
    // Consumed only now because parseBracket and parseParenthesis step over their opening
    // character themselves.
    ++pos_;
    Expression e;
    switch (t.kind) {
      case TokenKind::Number:
        if (!parseNumber(t.text, e.constant)) throw SyntaxError("invalid number '" + t.text + "'");
        return e;
      case TokenKind::String: {
        std::string error;
        if (!characterConstantValue(t.text, e.constant, error)) throw SyntaxError(error);
        return e;
      }
      case TokenKind::Identifier:
        return nameTerm(t.text);
      case TokenKind::Punct:
        break;
    }
    throw SyntaxError("unexpected '" + t.text + "'");
  }

  // Parentheses only group: they neither mark the result as bracketed nor admit registers, so
  // "(BX)" is refused but "[(BX)]" is accepted.
  Expression parseParenthesis() {
    ++pos_;
    Expression e = parseSum();
    if (!atPunct(')')) throw SyntaxError("missing ')'");
    ++pos_;
    return e;
  }

  Expression nameTerm(const std::string& name) {
    Expression e;
    if (auto reg = findRegister(name)) {
      if (bracketDepth_ == 0) throw SyntaxError("invalid use of register " + name);
      // Only the class is tested here; which word registers may be combined in an address is not
      // decided by this parser.
      if (reg->cls != RegClass::kWord) {
        throw SyntaxError("only BX, BP, SI and DI can address memory, not " + name);
      }
      e.regs.push_back(*reg);
      return e;
    }
    if (isLaterProcessorRegister(name)) throw SyntaxError("the 8086 has no register " + name);
    const std::string key = upper(name);
    if (key == "?") throw SyntaxError("'?' is allowed in data only");
    // Without this test a misplaced operator word would be taken for the name of a symbol.
    if (key == "OFFSET" || key == "SEG" || key == "PTR" || key == "SHORT" || key == "DUP") {
      throw SyntaxError("'" + name + "' cannot stand here");
    }
    e.symbol = name;
    return e;
  }

  static void requireConstant(const Expression& e) {
    if (!e.symbol.empty() || !e.regs.empty()) {
      throw SyntaxError("a name or register cannot be negated, multiplied or divided");
    }
  }

  // Registers are collected without looking for duplicates, so "[BX][BX]" yields two entries. Two
  // names are refused because the result has room for one.
  static Expression add(Expression left, Expression right) {
    if (!left.symbol.empty() && !right.symbol.empty()) {
      throw SyntaxError("an operand can name only one variable or label");
    }
    if (left.symbol.empty()) left.symbol = std::move(right.symbol);
    left.constant += right.constant;
    left.regs.insert(left.regs.end(), right.regs.begin(), right.regs.end());
    left.bracketed = left.bracketed || right.bracketed;
    return left;
  }

  // The left side may hold a name or registers, as in "buf-2"; the right side must be a plain
  // number, so even the difference of two labels is refused.
  static Expression subtract(Expression left, const Expression& right) {
    if (!right.symbol.empty() || !right.regs.empty()) {
      throw SyntaxError("a name or register cannot be subtracted");
    }
    left.constant -= right.constant;
    left.bracketed = left.bracketed || right.bracketed;
    return left;
  }

  std::span<const Token> tokens_;
  size_t pos_ = 0;
  int bracketDepth_ = 0;
  int nesting_ = 0;
};

std::optional<PtrType> ptrTypeOf(const Token& t) {
  if (t.kind != TokenKind::Identifier) return std::nullopt;
  const std::string key = upper(t.text);
  if (key == "BYTE") return PtrType::Byte;
  if (key == "WORD") return PtrType::Word;
  if (key == "DWORD") return PtrType::Dword;
  if (key == "NEAR") return PtrType::Near;
  if (key == "FAR") return PtrType::Far;
  return std::nullopt;
}

// Consumes "offset", "seg", "short" and "TYPE ptr" in front of the expression.
size_t parsePrefixes(std::span<const Token> tokens, OperandSyntax& op) {
  size_t pos = 0;
  while (pos < tokens.size()) {
    const Token& t = tokens[pos];
    if (isWord(t, "OFFSET")) {
      op.offsetOf = true;
    } else if (isWord(t, "SEG")) {
      op.segmentOf = true;
    } else if (isWord(t, "SHORT")) {
      op.shortJump = true;
    } else if (auto type = ptrTypeOf(t)) {
      if (pos + 1 >= tokens.size() || !isWord(tokens[pos + 1], "PTR")) {
        throw SyntaxError("'ptr' expected after '" + t.text + "'");
      }
      op.ptr = *type;
      ++pos;
    } else {
      break;
    }
    ++pos;
  }
  return pos;
}

}  // namespace

// The text arrives without its quotes, and its length is counted in bytes.
bool characterConstantValue(const std::string& text, int64_t& value, std::string& error) {
  if (text.empty()) {
    error = "empty character constant";
    return false;
  }
  if (text.size() > 2) {
    error = "character constant '" + text + "' has more than two characters";
    return false;
  }
  return asm8086::CharacterValue(text, value);
}

OperandParse parseOperand(std::span<const Token> tokens) {
  OperandParse result;
  try {
    if (tokens.empty()) throw SyntaxError("operand expected");
    // A lone register is settled before the expression parser runs, since that one refuses
    // registers outside brackets.
    if (tokens.size() == 1 && tokens[0].kind == TokenKind::Identifier) {
      if (auto reg = findRegister(tokens[0].text)) {
        result.operand.reg = reg;
        return result;
      }
    }
    const size_t start = parsePrefixes(tokens, result.operand);
    const auto rest = tokens.subspan(start);
    // A lone register without a prefix has already returned above, so this catches forms such as
    // "word ptr AX".
    if (rest.size() == 1 && rest[0].kind == TokenKind::Identifier && findRegister(rest[0].text)) {
      throw SyntaxError("invalid use of register " + rest[0].text);
    }
    // When only prefixes were given, `rest` is empty and the parser reports "operand expected".
    result.operand.expr = ExpressionParser(rest).parseAll();
  } catch (const SyntaxError& e) {
    result.error = e.what();
  }
  return result;
}

ConstantParse parseConstant(std::span<const Token> tokens) {
  ConstantParse result;
  try {
    const Expression e = ExpressionParser(tokens).parseAll();
    if (!e.symbol.empty()) throw SyntaxError("a constant is needed here, not the name " + e.symbol);
    // The bracket mark is tested too, so "(2+3)*4" gives 20 but "[5]" is refused.
    if (!e.regs.empty() || e.bracketed) throw SyntaxError("a constant is needed here");
    result.value = e.constant;
  } catch (const SyntaxError& e) {
    result.error = e.what();
  }
  return result;
}

}  // namespace dosasm
