// Where a diagnostic was raised: the token found and the one before it, from
// every pass, wherever the ends of the source reader's buffer fall.
#include "driver/diagnostic_place.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "driver/compilation.h"

namespace tc {
namespace {

// A token as a case expects it. Lines and columns count from 1, and an empty text stands for the
// end of the file.
struct Token {
  LineNumber line;
  std::uint64_t column;
  std::string text;
};

// An absent token means that the place must have none, as for the token before the first one.
struct PlaceCase {
  const char* name;
  std::string source;
  ErrorCode code;
  LineNumber line;
  std::optional<Token> found;
  std::optional<Token> previous;
};

// Makes GoogleTest show a failing case by its name instead of its raw bytes.
void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

// Compiles the source from memory, with "piece" handed to the workspace to set how the reader gets
// its text. The exit code is dropped, since the place filled in through the options is what the
// callers check.
DiagnosticPlace Compile(const std::string& source, std::size_t piece) {
  Workspace workspace = Workspace::InMemory(piece);
  if (!source.empty()) workspace.files()["prog.pas"] = source;
  MemoryConsole console("prog.pas");
  DiagnosticPlace place;
  CompilerOptions options;
  options.diagnostic_place = &place;
  RunCompiler(workspace, console, options);
  return place;
}

// The ASSERT ends only this helper, so the caller still goes on to check its other token. Past
// that line both tokens are present or both absent, which makes the single test of "wanted" enough
// before got is dereferenced.
void ExpectToken(const std::optional<TokenPlace>& got, const std::optional<Token>& wanted,
                 const char* which) {
  ASSERT_EQ(got.has_value(), wanted.has_value()) << which;
  if (!wanted) return;
  EXPECT_EQ(got->line, wanted->line) << which;
  EXPECT_EQ(got->column, wanted->column) << which;
  EXPECT_EQ(got->text, wanted->text) << which;
  EXPECT_EQ(got->end_of_file, wanted->text.empty()) << which;
}

class DiagnosticPlaces : public testing::TestWithParam<PlaceCase> {};

TEST_P(DiagnosticPlaces, NameTheTokenFoundAndTheOneBefore) {
  const PlaceCase& c = GetParam();
  // Pieces of 1, 3 and 7 bytes make the reader's buffer end inside tokens, line ends and comments.
  // The expected place is the same for each size.
  for (std::size_t piece : {0, 1, 3, 7}) {
    SCOPED_TRACE(piece);
    DiagnosticPlace place = Compile(c.source, piece);
    EXPECT_EQ(place.code, c.code);
    EXPECT_EQ(place.line, c.line);
    ExpectToken(place.found, c.found, "found");
    ExpectToken(place.previous, c.previous, "previous");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DiagnosticPlaces,
    testing::Values(
        // Pass 1: the character or the token being scanned.
        PlaceCase{"UnknownCharacter", "BEGIN\r\n  s := 'a';", 9, 2, Token{2, 8, "'"},
                  Token{2, 5, ":="}},
        PlaceCase{"CyrillicLetterInAName", "BEGIN\n  \xe1ount := 1;", 9, 2, Token{2, 3, "\xe1"},
                  Token{1, 1, "BEGIN"}},
        PlaceCase{"TabAfterALineFeed", "BEGIN\n\tWRITELN(1);", 9, 2, Token{2, 1, "\t"},
                  Token{1, 1, "BEGIN"}},
        PlaceCase{"LiteralNotClosedIsCutAtItsLine", "BEGIN\r\nWRITE(\"ab\r\ncd", 7, 2,
                  Token{2, 7, "\"ab"}, Token{2, 6, "("}},
        PlaceCase{"LongIdentifier", "VAR abcdefghijklmnopqrstu: BYTE;", 2, 1,
                  Token{1, 5, "abcdefghijklmnopqrstu"}, Token{1, 1, "VAR"}},
        PlaceCase{"FirstToken", "'", 9, 1, Token{1, 1, "'"}, std::nullopt},
        // Pass 2.
        PlaceCase{"MisspelledType", "VAR a: INTEGR;\nBEGIN END.", 30, 1, Token{1, 8, "INTEGR"},
                  Token{1, 6, ":"}},
        // Pass 3: the token read last; line ends of every kind, a comment and
        // a multi-line literal before it.
        PlaceCase{"MissingSemicolonSeenOnTheNextLine",
                  "VAR a: INTEGER;\r\nBEGIN\n/* x\r\ny */ WRITELN(\"p\nq\")\r  a := 7;\nEND.", 15,
                  6, Token{6, 5, ":="}, Token{6, 3, "a"}},
        PlaceCase{"EndOfTheFile", "BEGIN\n  WRITELN(1);\n", 15, 3, Token{3, 1, ""},
                  Token{2, 13, ";"}},
        PlaceCase{"EndOfTheFileAfterADroppedLineEnd", "BEGIN\n  WRITELN(1);\nEND\n", 15, 4,
                  Token{4, 1, ""}, Token{3, 1, "END"}},
        PlaceCase{"DollarStaysOnItsLine", "BEGIN $ WRITELN;\nEND.", 22, 1, Token{1, 16, ";"},
                  Token{1, 9, "WRITELN"}},
        // No token: the source is missing (an empty text stands for none).
        PlaceCase{"FileNotFound", "", 1, 0, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DiagnosticPlaces, AreEmptyAfterASuccessfulCompilation) {
  // The place is filled by a failing run first and then reused. A fresh one would be empty anyway
  // and could not show that a successful compilation clears it.
  DiagnosticPlace place = Compile("'", 0);
  ASSERT_EQ(place.code, 9);
  Workspace workspace = Workspace::InMemory();
  workspace.files()["prog.pas"] = "BEGIN WRITELN(1); END.";
  MemoryConsole console("prog.pas");
  CompilerOptions options;
  options.diagnostic_place = &place;
  EXPECT_EQ(RunCompiler(workspace, console, options), 0);
  EXPECT_EQ(place.code, 0);
  EXPECT_FALSE(place.found);
}

TEST(DiagnosticPlaces, JsonEscapesControlsAndShowsCp866AsUtf8) {
  DiagnosticPlace place;
  place.code = 9;
  place.line = 2;
  place.found = TokenPlace{2, 3, "\x1b[\"\\\xe1", false};
  place.previous = TokenPlace{1, 1, "", true};
  EXPECT_EQ(DiagnosticPlaceJson(place, 1),
            "{\"exit\": 1, \"code\": 9, \"line\": 2, "
            "\"found\": {\"line\": 2, \"column\": 3, \"text\": \"\\u001b[\\\"\\\\\xd1\x81\"}, "
            "\"previous\": {\"line\": 1, \"column\": 1, \"text\": \"\", \"end_of_file\": true}}\n");
  EXPECT_EQ(DiagnosticPlaceJson(DiagnosticPlace{}, 0), "{\"exit\": 0, \"code\": 0}\n");
}

}  // namespace
}  // namespace tc
