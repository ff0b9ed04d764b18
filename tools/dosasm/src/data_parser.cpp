/*
 * Works in three stages: the operands become trees of DataNode, the trees are measured, and only
 * then are bytes written. Measuring first keeps a short line with a huge dup count from filling
 * memory. Any stage can give up by throwing DataError, which parseDataOperands turns into a result
 * that holds nothing but the message.
 */
#include "data_parser.hpp"

#include <memory>
#include <span>
#include <stdexcept>

#include "operand_parser.hpp"

namespace dosasm {
namespace {

// Carries a message up through the recursive parsing to parseDataOperands, the one place that
// catches it.
struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One operand of a data line, parsed before any byte is produced, so that the size of a
// large dup can be checked first.
struct DataNode {
  enum class Kind { Value, Undefined, Text, Dup } kind = Kind::Value;
  int64_t value = 0;               // Value; Dup: the count
  std::string text;                // Text
  std::vector<DataNode> children;  // Dup
};

bool isPunct(const Token& t, char c) { return t.kind == TokenKind::Punct && t.punct == c; }

bool isDupWord(const Token& t) { return t.kind == TokenKind::Identifier && upper(t.text) == "DUP"; }

// Commas inside parentheses or brackets do not split: "1, 2 dup(3, 4)" gives two parts. There is
// at least one part even for no tokens, so "()" and a trailing comma both leave an empty part for
// parseList to refuse.
std::vector<std::vector<Token>> splitAtCommas(std::span<const Token> tokens) {
  std::vector<std::vector<Token>> parts(1);
  int depth = 0;
  for (const Token& t : tokens) {
    if (isPunct(t, '(') || isPunct(t, '[')) ++depth;
    if (isPunct(t, ')') || isPunct(t, ']')) --depth;
    if (depth == 0 && isPunct(t, ',')) {
      parts.emplace_back();
      continue;
    }
    parts.back().push_back(t);
  }
  return parts;
}

// Deeper dup nesting than this is refused rather than followed.
constexpr int kMaxDupDepth = 16;

DataNode parseNode(std::span<const Token> tokens, int unitSize, int depth);

std::vector<DataNode> parseList(std::span<const Token> tokens, int unitSize, int depth) {
  // An operand starts at depth 0 and each dup adds one, so 16 nested dups pass and the 17th
  // throws. The limit also bounds the recursion of sizeOf and emit over the finished tree.
  if (depth > kMaxDupDepth) throw DataError("dup nested too deeply");
  std::vector<DataNode> nodes;
  for (const auto& part : splitAtCommas(tokens)) {
    if (part.empty()) throw DataError("data value missing");
    nodes.push_back(parseNode(part, unitSize, depth));
  }
  return nodes;
}

DataNode parseDup(std::span<const Token> tokens, size_t dupAt, int unitSize, int depth) {
  DataNode node;
  node.kind = DataNode::Kind::Dup;
  // Everything before the word dup is the count, which may be a constant expression. Zero is
  // accepted and produces no bytes.
  const ConstantParse count = parseConstant(tokens.first(dupAt));
  if (!count.error.empty()) throw DataError("dup count: " + count.error);
  if (count.value < 0) throw DataError("dup count must not be negative");
  node.value = count.value;
  const auto rest = tokens.subspan(dupAt + 1);
  if (rest.size() < 2 || !isPunct(rest.front(), '(') || !isPunct(rest.back(), ')')) {
    throw DataError("'(' and ')' expected around the values after dup");
  }
  node.children = parseList(rest.subspan(1, rest.size() - 2), unitSize, depth + 1);
  return node;
}

// In a db a string gives one byte per character. In a dw it is read as a character constant and
// becomes a single number, so the node keeps its default kind, Value.
DataNode parseText(const std::string& text, int unitSize) {
  if (text.empty()) throw DataError("empty string");
  DataNode node;
  if (unitSize == 1) {
    node.kind = DataNode::Kind::Text;
    node.text = text;
    return node;
  }
  std::string error;
  if (!characterConstantValue(text, node.value, error)) throw DataError(error);
  return node;
}

DataNode parseNode(std::span<const Token> tokens, int unitSize, int depth) {
  // The leftmost dup is the outermost: in "2 dup(3 dup(0))" the inner one lies in the tokens
  // handed on to parseDup. This test comes first because such an operand is not a plain constant.
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (isDupWord(tokens[i])) return parseDup(tokens, i, unitSize, depth);
  }
  if (tokens.size() == 1 && tokens[0].kind == TokenKind::Identifier && tokens[0].text == "?") {
    return DataNode{DataNode::Kind::Undefined, 0, {}, {}};
  }
  if (tokens.size() == 1 && tokens[0].kind == TokenKind::String) {
    return parseText(tokens[0].text, unitSize);
  }
  const ConstantParse value = parseConstant(tokens);
  if (!value.error.empty()) throw DataError(value.error);
  // The range covers signed and unsigned readings alike: in a db both -1 and 255 are accepted and
  // give the byte FFh.
  const int64_t low = unitSize == 1 ? -128 : -32768;
  const int64_t high = unitSize == 1 ? 255 : 65535;
  if (value.value < low || value.value > high) {
    throw DataError("value " + std::to_string(value.value) + " does not fit in a " +
                    (unitSize == 1 ? "byte" : "word"));
  }
  return DataNode{DataNode::Kind::Value, value.value, {}, {}};
}

uint64_t sizeOf(const std::vector<DataNode>& nodes, int unitSize, uint64_t limit);

uint64_t sizeOf(const DataNode& node, int unitSize, uint64_t limit) {
  switch (node.kind) {
    case DataNode::Kind::Text:
      return node.text.size();
    case DataNode::Kind::Dup: {
      const uint64_t one = sizeOf(node.children, unitSize, limit);
      // Dividing avoids an overflow in the product. With a limit of 65536, a 2-byte body and a
      // count of 40000, 65536 / 2 = 32768 is less than the count, so the answer is 65537, meaning
      // "too large". An empty body must skip the division by zero.
      if (one != 0 && static_cast<uint64_t>(node.value) > limit / one) return limit + 1;
      return one * static_cast<uint64_t>(node.value);
    }
    default:
      return static_cast<uint64_t>(unitSize);
  }
}

uint64_t sizeOf(const std::vector<DataNode>& nodes, int unitSize, uint64_t limit) {
  uint64_t total = 0;
  for (const auto& node : nodes) {
    total += sizeOf(node, unitSize, limit);
    // limit + 1 stands for any size over the limit, which keeps the sums small at every level of
    // nesting.
    if (total > limit) return limit + 1;
  }
  return total;
}

// Expects a tree already measured against the limit. The initialized flag is set only where a
// value or text is written, so "0 dup(1)" leaves it false.
void emit(const std::vector<DataNode>& nodes, int unitSize, DataParse& out) {
  for (const auto& node : nodes) {
    switch (node.kind) {
      case DataNode::Kind::Text:
        out.bytes.insert(out.bytes.end(), node.text.begin(), node.text.end());
        out.initialized = true;
        break;
      case DataNode::Kind::Undefined:
        // '?' still takes up its space, as zeros, so that the offsets after it are right.
        out.bytes.insert(out.bytes.end(), static_cast<size_t>(unitSize), 0);
        break;
      case DataNode::Kind::Value:
        // Low byte first, as the 8086 stores words: 1234h becomes 34h 12h. The masks turn negative
        // values into two's complement, so -1 in a dw gives FFh FFh.
        out.bytes.push_back(static_cast<uint8_t>(node.value & 0xFF));
        if (unitSize == 2) out.bytes.push_back(static_cast<uint8_t>((node.value >> 8) & 0xFF));
        out.initialized = true;
        break;
      case DataNode::Kind::Dup:
        // A dup of nothing stays nothing however large its count: not one turn is taken.
        if (sizeOf(node.children, unitSize, 1) == 0) break;
        for (int64_t i = 0; i < node.value; ++i) emit(node.children, unitSize, out);
        break;
    }
  }
}

}  // namespace

DataParse parseDataOperands(const std::vector<std::vector<Token>>& operands, int unitSize,
                            uint64_t limit) {
  DataParse result;
  try {
    if (operands.empty()) throw DataError("data value expected");
    std::vector<DataNode> nodes;
    for (const auto& operand : operands) nodes.push_back(parseNode(operand, unitSize, 0));
    // Checks the operands of the line together, since several that fit one by one may be too large
    // in sum.
    if (sizeOf(nodes, unitSize, limit) > limit) {
      throw DataError("the data does not fit in a segment of 65536 bytes");
    }
    emit(nodes, unitSize, result);
  } catch (const DataError& e) {
    result = DataParse{};
    result.error = e.what();
  }
  return result;
}

}  // namespace dosasm
