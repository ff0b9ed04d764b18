#include "statements/statement_table.h"

namespace tc {
namespace {

using F = LabelFamily;
using R = Routine;

}  // namespace

// clang-format off
const StatementRow kStatementTable[] = {
    {kIf,         CompileIf,         false, nullptr,                   {}, {F::kIf, F::kCoolJmp}},
    {kFor,        CompileFor,        false, nullptr,                   {}, {F::kFor, F::kCoolJmp}},
    {kWrite,      CompileWrite,      false, nullptr,                   {}, {F::kNumberOutput}},
    {kWriteln,    CompileWrite,      false, nullptr,                   {}, {F::kNumberOutput}},
    {kWriteXY,    CompileWrite,      false, nullptr,                   {}, {F::kNumberOutput}},
    {kRead,       CompileRead,       false, nullptr,                   {}, {F::kInput}},
    {kReadln,     CompileRead,       false, nullptr,                   {}, {F::kInput}},
    {kClrScr,     CompileClrScr,     false, nullptr,                   {}, {}},
    {kAnyKey,     CompileAnyKey,     false, nullptr,                   {}, {}},
    {kInitGraph,  CompileInitGraph,  false, &FeatureFlags::init_graph, {R::kWritePixel}, {}},
    {kCloseGraph, CompileCloseGraph, true,  nullptr,                   {}, {}},
    {kPutPix,     CompilePutPix,     true,  nullptr,                   {R::kWritePixel}, {}},
    {kSmallFlood, CompileSmallFlood, true,  &FeatureFlags::small_flood,
     {R::kPushInFlood, R::kFillInFlood, R::kFlood}, {}},
    {kCircle,     CompileCircle,     true,  &FeatureFlags::circle,
     {R::kDeltaForCircle, R::kWriteCircle}, {}},
    {kLine,       CompileLine,       true,  &FeatureFlags::line,
     {R::kWritePrjamajaLine, R::kWriteLine}, {F::kLineDrawing}},
    {kRectangle,  CompileRectangle,  true,  &FeatureFlags::rectangle,
     {R::kWritePrjamajaLine, R::kWriteRectangle}, {F::kLineDrawing}},
};
// clang-format on

const StatementRow* FindStatement(std::int64_t word) {
  for (const StatementRow& row : kStatementTable) {
    if (row.word == word) return &row;
  }
  return nullptr;
}

Routines RoutinesOf(const FeatureFlags& flags) {
  Routines routines;
  if (!flags.init_graph) return routines;
  for (const StatementRow& row : kStatementTable) {
    if (row.occurs != nullptr && flags.*row.occurs) routines |= row.routines;
  }
  return routines;
}

}  // namespace tc
