// The program body: from the first BEGIN to the END followed by ".", one
// statement at a time through the dispatcher.
#include <utility>

#include "codegen/pass3.h"

namespace tc {
namespace {

// Blocks nested deeper than this end the compilation: the generated program
// keeps one word per open loop on its 64 KB stack.
constexpr int kMaxBlockDepth = 1000;

bool NeedsGraphics(std::int64_t keyword) {
  return keyword == kCloseGraph || keyword == kPutPix || keyword == kSmallFlood ||
         keyword == kCircle || keyword == kLine || keyword == kRectangle;
}

void CompileWordStatement(CodeGenerator& g) {
  std::int64_t keyword = g.token.number;
  if (NeedsGraphics(keyword) && !g.lexicon.flags.init_graph) g.Fail(kNoGraphicsInit);
  switch (keyword) {
    case kIf:
      return CompileIf(g);
    case kFor:
      return CompileFor(g);
    case kWrite:
    case kWriteln:
    case kWriteXY:
      return CompileWrite(g);
    case kRead:
    case kReadln:
      return CompileRead(g);
    case kClrScr:
      return CompileClrScr(g);
    case kAnyKey:
      return CompileAnyKey(g);
    case kInitGraph:
      return CompileInitGraph(g);
    case kCloseGraph:
      return CompileCloseGraph(g);
    case kPutPix:
      return CompilePointStatement(g, true);
    case kSmallFlood:
      return CompilePointStatement(g, false);
    case kCircle:
      return CompileCircle(g);
    case kLine:
      return CompileLineStatement(g, true);
    case kRectangle:
      return CompileLineStatement(g, false);
    default:
      g.Fail(kNoStatement);
  }
}

bool FindFirstBegin(CodeGenerator& g) {
  while (!g.reader.AtEnd()) {
    if (g.token.IsWord(kBegin)) return true;
    g.Next();
  }
  return false;
}

}  // namespace

LabelNumber CodeGenerator::NextLabel(LabelNumber& counter) const {
  // A label number past the counter's width would repeat or turn negative.
  if (counter >= kCounterMax) Fail(kOutOfLimits);
  return ++counter;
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

void CodeGenerator::ClearOperandTypes() {
  seen_integer = seen_byte = seen_char = seen_word = seen_large_constant = false;
}

void DispatchStatement(CodeGenerator& g) {
  if (g.need_next_token) g.Next();
  LineNumber enclosing = g.statement_line;
  g.statement_line = g.reader.line();
  g.out.SetCodeLine(g.statement_line);
  ++g.statement_depth;
  if (g.token.token_class == kIdentifierClass) {
    CompileAssignment(g);
  } else if (g.token.token_class == kWordClass) {
    CompileWordStatement(g);
  } else {
    g.Fail(kNoStatement);
  }
  // The code that follows a nested statement is its enclosing statement's.
  if (--g.statement_depth > 0) g.out.SetCodeLine(enclosing);
  g.statement_line = enclosing;
}

void CompileBlock(CodeGenerator& g) {
  if (++g.block_depth > kMaxBlockDepth) g.Fail(kNoCloseBrace);
  do {
    DispatchStatement(g);
    if (g.need_next_token) g.Next();
    g.need_next_token = false;
  } while (!g.token.IsDelimiter(kCloseBrace) && !g.token.IsWord(kEnd));
  if (g.token.IsDelimiter(kCloseBrace)) --g.block_depth;
  if (!g.token.IsWord(kEnd)) g.need_next_token = true;
}

void CompileBody(CodeGenerator& g, InputFile tokens) {
  g.reader.Open(std::move(tokens), g.lexicon);
  g.Next();
  if (!FindFirstBegin(g)) g.Fail(kNoBegin);
  g.need_next_token = true;
  g.program_ended = false;
  g.block_depth = 0;
  while (!g.program_ended) {
    DispatchStatement(g);
    if (g.need_next_token) g.Next();
    if (g.block_depth > 0) g.Fail(kNoCloseBrace);
    if (g.block_depth < 0) g.Fail(kNoBegin);
    if (g.token.IsWord(kEnd)) {
      g.Next();
      if (g.token.IsDelimiter(kPeriod)) g.program_ended = true;
    } else {
      g.need_next_token = false;
    }
  }
  g.out.SetCodeLine(g.reader.line());  // the exit instructions stand for the END line
  g.reader.Close();
}

}  // namespace tc
