#include "statements/statement_table.h"

namespace tc {

// clang-format off
const StatementRow kStatementTable[] = {
    {kIf,         CompileIf,         false},
    {kFor,        CompileFor,        false},
    {kWrite,      CompileWrite,      false},
    {kWriteln,    CompileWrite,      false},
    {kWriteXY,    CompileWrite,      false},
    {kRead,       CompileRead,       false},
    {kReadln,     CompileRead,       false},
    {kClrScr,     CompileClrScr,     false},
    {kAnyKey,     CompileAnyKey,     false},
    {kInitGraph,  CompileInitGraph,  false},
    {kCloseGraph, CompileCloseGraph, true},
    {kPutPix,     CompilePutPix,     true},
    {kSmallFlood, CompileSmallFlood, true},
    {kCircle,     CompileCircle,     true},
    {kLine,       CompileLine,       true},
    {kRectangle,  CompileRectangle,  true},
};
// clang-format on

const StatementRow* FindStatement(std::int64_t word) {
  for (const StatementRow& row : kStatementTable) {
    if (row.word == word) return &row;
  }
  return nullptr;
}

}  // namespace tc
