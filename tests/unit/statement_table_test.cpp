// The statement table and what follows from it.
//   - Which drawing routines a program carries, for every mix of the drawing
//     statements: the program line against the procedures in its output, in
//     order (the routines' own lines are compared byte for byte by the cases).
//   - The rows themselves: each word finds its own row and no other word
//     finds one; the drawing statements and CLOSEGRAPH need graphics, the
//     others do not; routines come only with INITGRAPH.
#include "statements/statement_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "tests/unit/test_support.h"

namespace tc {
namespace {

// The names of the procedures ahead of the main one, in the output's order.
std::vector<std::string> Procedures(const std::string& assembly) {
  std::vector<std::string> names;
  std::size_t at = 0;
  while (at < assembly.size()) {
    std::size_t end = assembly.find("\r\n", at);
    if (end == std::string::npos) end = assembly.size();
    const std::string line = assembly.substr(at, end - at);
    const std::size_t blank = line.find(' ');
    if (blank != std::string::npos && line.find(" proc ") != std::string::npos) {
      names.push_back(line.substr(0, blank));
    }
    if (line.rfind("Begin ", 0) == 0) break;
    at = end + 2;
  }
  return names;
}

struct RoutineCase {
  std::string statements;
  std::vector<std::string> procedures;
};

class RoutinesCarried : public testing::TestWithParam<RoutineCase> {};

TEST_P(RoutinesCarried, AreThoseOfTheStatementsInTheProgram) {
  const std::string source = "BEGIN INITGRAPH; " + GetParam().statements + " CLOSEGRAPH; END.";
  testing_support::CompileResult result = testing_support::CompileText(source);
  ASSERT_EQ(result.exit_code, 0) << result.console;
  EXPECT_EQ(Procedures(result.assembly), GetParam().procedures);
}

const char* const kCircleLine = "CIRCLE(160, 100, 50, 4);";
const char* const kLineLine = "LINE(0, 0, 319, 199, 2);";
const char* const kRectangleLine = "RECTANGLE(10, 10, 100, 50, 3);";
const char* const kFloodLine = "SMALLFLOOD(20, 20, 5);";

std::string Join(std::initializer_list<const char*> parts) {
  std::string joined;
  for (const char* part : parts) joined += std::string(part) + " ";
  return joined;
}

const std::vector<std::string> kFloodRoutines = {"PushInFlood", "FillInFlood", "Flood"};

std::vector<std::string> Then(std::vector<std::string> first,
                              const std::vector<std::string>& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, RoutinesCarried, testing::Values(
    RoutineCase{"", {"WritePixel"}},
    RoutineCase{"PUTPIX(1, 1, 1);", {"WritePixel"}},
    RoutineCase{kCircleLine, {"DeltaForCircle", "WritePixel", "WriteCircle"}},
    RoutineCase{kFloodLine, Then({"WritePixel"}, kFloodRoutines)},
    RoutineCase{kLineLine, {"WritePixel", "WritePrjamajaLine", "WriteLine"}},
    RoutineCase{kRectangleLine, {"WritePixel", "WritePrjamajaLine", "WriteRectangle"}},
    RoutineCase{Join({kCircleLine, kFloodLine}),
                Then({"DeltaForCircle", "WritePixel", "WriteCircle"}, kFloodRoutines)},
    RoutineCase{Join({kCircleLine, kLineLine}),
                {"DeltaForCircle", "WritePixel", "WritePrjamajaLine", "WriteLine", "WriteCircle"}},
    RoutineCase{Join({kCircleLine, kLineLine, kFloodLine}),
                Then({"DeltaForCircle", "WritePixel", "WritePrjamajaLine", "WriteLine", "WriteCircle"},
                     kFloodRoutines)},
    RoutineCase{Join({kCircleLine, kLineLine, kRectangleLine}),
                {"DeltaForCircle", "WritePixel", "WritePrjamajaLine", "WriteLine", "WriteCircle",
                 "WriteRectangle"}},
    RoutineCase{Join({kCircleLine, kRectangleLine}),
                {"DeltaForCircle", "WritePixel", "WritePrjamajaLine", "WriteCircle", "WriteRectangle"}},
    RoutineCase{Join({kCircleLine, kRectangleLine, kFloodLine}),
                Then({"DeltaForCircle", "WritePixel", "WritePrjamajaLine", "WriteCircle",
                      "WriteRectangle"}, kFloodRoutines)},
    RoutineCase{Join({kLineLine, kFloodLine}),
                Then({"WritePixel", "WritePrjamajaLine", "WriteLine"}, kFloodRoutines)},
    RoutineCase{Join({kLineLine, kRectangleLine}),
                {"WritePixel", "WritePrjamajaLine", "WriteLine", "WriteRectangle"}},
    RoutineCase{Join({kLineLine, kRectangleLine, kFloodLine}),
                Then({"WritePixel", "WritePrjamajaLine", "WriteLine", "WriteRectangle"},
                     kFloodRoutines)},
    RoutineCase{Join({kRectangleLine, kFloodLine}),
                Then({"WritePixel", "WritePrjamajaLine", "WriteRectangle"}, kFloodRoutines)},
    // The order of the statements does not change the order of the routines.
    RoutineCase{Join({kFloodLine, kRectangleLine, kLineLine, kCircleLine}),
                Then({"DeltaForCircle", "WritePixel", "WritePrjamajaLine", "WriteLine", "WriteCircle",
                      "WriteRectangle"}, kFloodRoutines)}));
// clang-format on

TEST(RoutinesCarried, NoneWithoutGraphics) {
  testing_support::CompileResult result = testing_support::CompileText("BEGIN CLRSCR; END.");
  ASSERT_EQ(result.exit_code, 0) << result.console;
  EXPECT_TRUE(Procedures(result.assembly).empty());
}

TEST(StatementTable, RowsAgreeWithTheirUse) {
  const StatementRow* init_graph = FindStatement(kInitGraph);
  ASSERT_NE(init_graph, nullptr);
  std::size_t rows_found = 0;
  for (int word = 1; word <= kKeywordCount; ++word) {
    const StatementRow* row = FindStatement(word);
    if (row == nullptr) continue;
    ++rows_found;
    EXPECT_EQ(row->word, word) << KeywordText(word);
  }
  EXPECT_EQ(rows_found, std::size(kStatementTable));
  for (const StatementRow& row : kStatementTable) {
    const std::string word(KeywordText(row.word));
    EXPECT_EQ(FindStatement(row.word), &row) << word;
    const bool draws = row.word == kCloseGraph || row.word == kPutPix || row.word == kCircle ||
                       row.word == kLine || row.word == kRectangle || row.word == kSmallFlood;
    EXPECT_EQ(row.needs_graphics, draws) << word;
  }
  for (std::int64_t word :
       {std::int64_t{0}, std::int64_t{38}, std::int64_t{-1}, std::int64_t{1} << 40})
    EXPECT_EQ(FindStatement(word), nullptr) << word;
  for (int word : {kBegin, kEnd, kElse, kThen, kGetPix, kVar, kInteger}) {
    EXPECT_EQ(FindStatement(word), nullptr) << KeywordText(word);
  }
}

// The routines follow the words that occur, and only with INITGRAPH among
// them; PUTPIX draws with INITGRAPH's WritePixel.
TEST(StatementTable, RoutinesOfTheWordsUsed) {
  EXPECT_TRUE(RoutinesOf(KeywordSet{kCircle, kLine, kSmallFlood, kPutPix}).Within(Routines{}));
  EXPECT_TRUE(
      RoutinesOf(KeywordSet{kInitGraph, kPutPix}).Within(FindStatement(kInitGraph)->routines));
  const Routines all = RoutinesOf(
      KeywordSet{kInitGraph, kCircle, kLine, kRectangle, kSmallFlood, kPutPix, kCloseGraph});
  for (const StatementRow& row : kStatementTable) {
    EXPECT_TRUE(row.routines.Within(all)) << KeywordText(row.word);
  }
}

}  // namespace
}  // namespace tc
