// The program body: from the first BEGIN to the END followed by ".", one
// statement at a time through the statement table.
#include <utility>

#include "codegen/asm_names.h"
#include "statements/statement_table.h"
#include "statements/statements.h"

namespace tc {
namespace {

// Blocks nested deeper than this end the compilation: the generated program
// keeps one word per open loop on its 64 KB stack.
constexpr int kMaxBlockDepth = 1000;

Ending CompileWordStatement(CodeGenerator& g) {
  const StatementRow* row = FindStatement(g.token.number);
  if (row == nullptr) g.Fail(kNoStatement);
  if (row->needs_graphics && !g.lexicon.words_used.Has(kInitGraph)) g.Fail(kNoGraphicsInit);
  return row->compile(g);
}

bool FindFirstBegin(CodeGenerator& g) {
  while (!g.reader.AtEnd()) {
    if (g.token.IsWord(kBegin)) return true;
    g.Next();
  }
  return false;
}

}  // namespace

Ending DispatchStatement(CodeGenerator& g, Ending before) {
  if (before == Ending::kConsumed) g.Next();
  LineNumber enclosing = g.statement_line;
  g.statement_line = g.reader.line();
  g.out.SetCodeLine(g.statement_line);
  ++g.open_statements;
  Ending ending = Ending::kConsumed;
  if (g.token.token_class == kIdentifierClass) {
    ending = CompileAssignment(g);
  } else if (g.token.token_class == kWordClass) {
    ending = CompileWordStatement(g);
  } else {
    g.Fail(kNoStatement);
  }
  // The code that follows a nested statement is its enclosing statement's.
  if (--g.open_statements > 0) g.out.SetCodeLine(enclosing);
  g.statement_line = enclosing;
  return ending;
}

Ending CompileBlock(CodeGenerator& g) {
  if (++g.open_blocks > kMaxBlockDepth) g.Fail(kNoCloseBrace);
  Ending before = Ending::kConsumed;  // the "{"
  do {
    if (DispatchStatement(g, before) == Ending::kConsumed) g.Next();
    before = Ending::kLookahead;
  } while (!g.token.IsDelimiter(kCloseBrace) && !g.token.IsWord(kEnd));
  if (g.token.IsWord(kEnd)) return Ending::kLookahead;  // the block stays open
  --g.open_blocks;
  return Ending::kConsumed;
}

void CompileBody(CodeGenerator& g, InputFile tokens) {
  g.reader.Open(std::move(tokens), g.lexicon);
  g.Next();
  if (!FindFirstBegin(g)) g.Fail(kNoBegin);
  Ending before = Ending::kConsumed;  // the BEGIN
  bool program_ended = false;
  while (!program_ended) {
    before = DispatchStatement(g, before);
    if (before == Ending::kConsumed) g.Next();
    if (g.open_blocks > 0) g.Fail(kNoCloseBrace);
    if (g.open_blocks < 0) g.Fail(kNoBegin);
    if (g.token.IsWord(kEnd)) {
      g.Next();
      if (g.token.IsDelimiter(kPeriod)) program_ended = true;
    } else {
      before = Ending::kLookahead;
    }
  }
  g.out.SetCodeLine(g.reader.line());  // the exit instructions stand for the END line
  g.reader.Close();
}

std::uint32_t GenerateAssembly(const Lexicon& lexicon, VariableTable& variables, OutputFile& out,
                               InputFile tokens, const Pass3Options& options) {
  for (VariableRecord& v : variables.records) v.asm_name = AssemblerName(v.name);
  CodeGenerator generator(lexicon, variables, out);
  generator.checked = options.checked;
  generator.out.CollectLineMarks(options.line_marks);
  WriteOutputHead(generator, RoutinesOf(lexicon.words_used));
  CompileBody(generator, std::move(tokens));
  WriteOutputTail(generator);
  return generator.out.code_bytes();
}

}  // namespace tc
