/*
 * Runs the scanner on a source text, feeds its tokens to the declarations pass and checks the
 * variable table that results, or the diagnostic thrown instead. RunPassTwo joins the two passes
 * and turns the exception into a value, so that one parameterized test can cover both outcomes.
 * Notes that the pass writes to the console are checked in either case. Two further tests cover a
 * long list of names and the lookup from an identifier's code to its record.
 */
#include "declarations/declarations.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace tc {
namespace {

using testing_support::Scan;

// The parts of a table record that are compared. The size is that of the whole variable in bytes,
// so ARRAY[1..10] OF BYTE has 10.
struct Declared {
  std::string name;
  std::string type_text;
  std::int64_t size;
};

// One source and its expected outcome. With a nonzero diagnostic only its code, its line and the
// console are compared, and the records are ignored; a case that expects success leaves the last
// three fields at their defaults.
struct DeclarationCase {
  const char* name;
  std::string source;
  std::vector<Declared> records;  // expected when no diagnostic
  int diagnostic = 0;             // expected diagnostic code, 0 for none
  int line = 0;
  std::string console;  // notes written on the way
};

// What one run left behind. After a diagnostic the table may be partly filled, so its records mean
// something only when the diagnostic is empty.
struct PassTwo {
  VariableTable table;
  std::optional<Diagnostic> diagnostic;
  std::string console;
};

// The source must pass the scanner, or the case would be testing the wrong pass. That is checked
// with EXPECT because the ASSERT macros return without a value and so cannot be used in a function
// that returns one.
PassTwo RunPassTwo(const std::string& source) {
  auto scanned = Scan(source);
  EXPECT_FALSE(scanned.diagnostic) << "scanner diagnostic";
  PassTwo result;
  MemoryConsole console("");
  // Only a Diagnostic is an expected outcome. Any other exception goes on to GoogleTest and fails
  // the test.
  try {
    ReadDeclarations(InputFile{std::string_view(scanned.tokens)}, scanned.lexicon, result.table,
                     console);
  } catch (const Diagnostic& d) {
    result.diagnostic = d;
  }
  // Taken after the try block, so notes written before a diagnostic was thrown are kept.
  result.console = console.output();
  return result;
}

class Declarations : public testing::TestWithParam<DeclarationCase> {};

TEST_P(Declarations, BuildsTheTableOrReports) {
  const auto& c = GetParam();
  auto result = RunPassTwo(c.source);
  EXPECT_EQ(result.console, c.console);
  // A case that expects a diagnostic ends here, before the records are touched.
  if (c.diagnostic != 0) {
    ASSERT_TRUE(result.diagnostic) << "expected diagnostic " << c.diagnostic;
    EXPECT_EQ(result.diagnostic->code, c.diagnostic);
    EXPECT_EQ(result.diagnostic->line, c.line);
    return;
  }
  ASSERT_FALSE(result.diagnostic) << "diagnostic " << int(result.diagnostic->code);
  // This has to stop the test on a mismatch, because the loop below indexes both lists by the same
  // i.
  ASSERT_EQ(result.table.records.size(), c.records.size());
  for (std::size_t i = 0; i < c.records.size(); ++i) {
    const auto& r = result.table.records[i];
    EXPECT_EQ(r.name, c.records[i].name) << i;
    EXPECT_EQ(r.type_text, c.records[i].type_text) << i;
    EXPECT_EQ(r.size, c.records[i].size) << i;
  }
}

// Array sizes are the element count, both bounds included, times the element size: ARRAY[0..9] OF
// INTEGER is 10 * 2 = 20 and ARRAY[1..3] OF STRING is 3 * 256 = 768. Bounds lose their leading
// zeros in the type text, so 007..9 becomes 7..9. Names are compared without regard to case, which
// makes A a second declaration of a. A few cases pin down lenient behaviour: names may follow each
// other without a comma, and a later group without names gives its type to the variable before it,
// turning a from INTEGER into BYTE.
INSTANTIATE_TEST_SUITE_P(
    Cases, Declarations,
    testing::Values(
        DeclarationCase{"GroupsOfEveryForm",
                        "VAR a, b: INTEGER; c: ARRAY[1..10] OF BYTE; s: STRING; BEGIN END.",
                        {{"a", "INTEGER", 2},
                         {"b", "INTEGER", 2},
                         {"c", "ARRAY[1..10]BYTE", 10},
                         {"s", "STRING", 256}}},
        DeclarationCase{"NamesWithoutComma",
                        "VAR a b: integer; BEGIN END.",
                        {{"a", "INTEGER", 2}, {"b", "INTEGER", 2}}},
        DeclarationCase{"AllSixTypeWords",
                        "VAR i: INTEGER; w: WORD; y: BYTE; c: CHAR; f: BOOLEAN; s: STRING; BEGIN",
                        {{"i", "INTEGER", 2},
                         {"w", "WORD", 2},
                         {"y", "BYTE", 1},
                         {"c", "CHAR", 1},
                         {"f", "BOOLEAN", 1},
                         {"s", "STRING", 256}}},
        DeclarationCase{"ArraysOfEachSize",
                        "VAR a: ARRAY[0..9] OF INTEGER; s: ARRAY[1..3] OF STRING;\r\n"
                        "w: ARRAY[1..2] OF WORD; f: ARRAY[1..4] OF BOOLEAN; BEGIN",
                        {{"a", "ARRAY[0..9]INTEGER", 20},
                         {"s", "ARRAY[1..3]STRING", 768},
                         {"w", "ARRAY[1..2]WORD", 4},
                         {"f", "ARRAY[1..4]BOOLEAN", 4}}},
        DeclarationCase{"BoundsInPlainDecimal",
                        "VAR c: ARRAY[007..9] OF CHAR; BEGIN",
                        {{"c", "ARRAY[7..9]CHAR", 3}}},
        DeclarationCase{"NoVarSection", "BEGIN a := 1 END.", {}},
        DeclarationCase{"VarThenBegin", "VAR BEGIN END.", {}},
        DeclarationCase{
            "TypeAndConstEndThePass", "VAR a: BYTE; TYPE b: INTEGER; BEGIN", {{"a", "BYTE", 1}}},
        DeclarationCase{"LaterGroupWithoutNamesRetypesThePrevious",
                        "VAR a: INTEGER; 5 BYTE; BEGIN",
                        {{"a", "BYTE", 1}}},
        DeclarationCase{"NoColonEndsQuietlyButLeavesNoType", "VAR a INTEGER; BEGIN", {}, 10, 1},
        DeclarationCase{"MissingSemicolonReportsTheNextLine", "VAR a: INTEGER\r\nBEGIN", {}, 30, 2},
        DeclarationCase{"NameFollowedBySemicolon", "VAR a;", {}, 10, 1},
        DeclarationCase{"NoOfWritesANoteAndLeavesNoType",
                        "VAR a: ARRAY[1..5] INTEGER; BEGIN",
                        {},
                        10,
                        1,
                        "\x8d\xa5\xe2 \x92\x88\x8f\x80"},
        DeclarationCase{"NoteThenDiagnosticOnTheSameLine",
                        "VAR a: ARRAY 1..5] OF INTEGER BEGIN",
                        {},
                        30,
                        1,
                        "\x8d\xa5\xe2 ["},
        DeclarationCase{"NonIdentifierAfterComma", "VAR a, 5: INTEGER; BEGIN", {}, 10, 1},
        DeclarationCase{"LiteralAfterName", "VAR a \"x\": INTEGER; BEGIN", {}, 10, 1},
        DeclarationCase{"EndOfFileInsideNames", "VAR a, b", {}, 10, 1},
        DeclarationCase{"BoundThatIsNotANumber", "VAR a: ARRAY[x..5] OF BYTE; BEGIN", {}, 26, 1},
        DeclarationCase{"UpperBoundBelowLower", "VAR a: ARRAY[5..1] OF BYTE; BEGIN", {}, 27, 1},
        DeclarationCase{"BoundTooLarge", "VAR a: ARRAY[1..99999999999] OF BYTE; BEGIN", {}, 27, 1},
        DeclarationCase{"TypeThatIsNotATypeWord", "VAR a: BEGIN; BEGIN", {}, 30, 1},
        DeclarationCase{"TypeThatIsAnIdentifier", "VAR a: foo; BEGIN", {}, 30, 1},
        DeclarationCase{"NameDeclaredTwice", "VAR a: BYTE;\r\nA: INTEGER; BEGIN", {}, 10, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// 300 names do not fit a count or an index of one byte. The source is "VAR v0 v1 ... v299: BYTE;",
// one group separated by spaces alone, so the type has to reach every record back to the first.
// Names are numbered from 0 like the records, hence record 299 is v299.
TEST(DeclarationsWidths, MoreThan255NamesAreAllDeclared) {
  std::string source = "VAR";
  for (int i = 0; i < 300; ++i) source.append(" v").append(std::to_string(i));
  source += ": BYTE; BEGIN END.";
  auto result = RunPassTwo(source);
  ASSERT_FALSE(result.diagnostic);
  ASSERT_EQ(result.table.records.size(), 300u);
  EXPECT_EQ(result.table.records[299].name, "v299");
  EXPECT_EQ(result.table.records[299].size, 1);
}

// The table is indexed by identifier code, which counts every name in the source, while records
// count only declared variables. The program's name takes code 1, so a has code 2 but record 0;
// demo itself has no record and gives -1. Using a code directly as a record index would be wrong
// here by two.
TEST(DeclarationsLookup, IdentifiersResolveByNameWhateverStandsBeforeVar) {
  auto result = RunPassTwo("PROGRAM demo; VAR a, b: INTEGER; BEGIN a := 1 END.");
  ASSERT_FALSE(result.diagnostic);
  ASSERT_EQ(result.table.records.size(), 2u);
  // identifier codes: demo 1, a 2, b 3
  EXPECT_EQ(result.table.record_of_identifier.at(1), -1);
  EXPECT_EQ(result.table.record_of_identifier.at(2), 0);
  EXPECT_EQ(result.table.record_of_identifier.at(3), 1);
}

}  // namespace
}  // namespace tc
