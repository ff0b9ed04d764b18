/*
 * Runs the scanner in-process on small sources and compares the token records it writes: a class
 * letter and a number, where S and R number the reserved words and delimiters, and I, C and L give
 * positions in the lexicon's lists of identifiers, numbers and literals. Tables of accepted and
 * rejected sources are fed both whole and in small pieces, because the result must not depend on
 * how the input arrives. Further tests look into the lexicon itself, and the last one checks the
 * reserved word lookup without the scanner.
 */
#include <gtest/gtest.h>

#include "scanner/vocabulary.h"
#include "test_support.h"

namespace tc {
namespace {

using testing_support::Scan;

struct TokenCase {
  const char* name;
  std::string source;
  std::string tokens;
};

class ScannerTokens : public testing::TestWithParam<TokenCase> {};

// The source comes in pieces of these sizes too, so that every token meets
// the end of the scanner's buffer somewhere.
constexpr std::size_t kPieces[] = {0, 1, 2, 3, 5};

TEST_P(ScannerTokens, WritesTheTokenFile) {
  for (std::size_t piece : kPieces) {
    auto result = Scan(GetParam().source, piece);
    // The message reads the diagnostic's code only when the assertion fails, which is exactly when
    // there is a diagnostic to read.
    ASSERT_FALSE(result.diagnostic) << "diagnostic " << int(result.diagnostic->code);
    EXPECT_EQ(result.tokens, GetParam().tokens) << "pieces of " << piece;
  }
}

// The first case reads as VAR S6, a I1, colon R4, INTEGER S7, semicolon R3, line end R22, BEGIN
// S1, a I1 again, := R19, 5 C1, END S2, full stop R2. A lone line feed writes no record, while a
// carriage return or a dollar sign writes R22. In "a;" the semicolon gives no record, because it
// was read ahead to end the word and the source stops there; the full stop after END is still
// written. Numbers are compared as text, so 7 and 007 get separate entries.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScannerTokens,
    testing::Values(TokenCase{"TwoLineExample", "VAR a: INTEGER;\r\nBEGIN a := 5 END.",
                              "S6I1R4S7R3R22S1I1R19C1S2R2"},
                    TokenCase{"Empty", "", ""},
                    TokenCase{"OnlyBlanksAndComments", "  /* nothing */  ", ""},
                    TokenCase{"LineFeedOnlyGivesNoLineEnds", "a\nb\n", "I1I2"},
                    TokenCase{"CarriageReturnOnly", "a\rb\r ", "I1R22I2R22"},
                    TokenCase{"DollarIsALineEndRecord", "a$b", "I1R22I2"},
                    TokenCase{"BracesAreDelimiters", "{}", "R20R21"},
                    TokenCase{"NumberThenIdentifier", "12ab a12", "C1I1I2"},
                    TokenCase{"DecimalPointSplitsNumbers", "12.5", "C1R2C2"},
                    TokenCase{"TwoCharacterDelimiters",
                              "<> < > = < : = == <= >= :=", "R18R15R14R5R15R4R5R5R5R17R16R19"},
                    TokenCase{"CommentClosedByTwoStars", "/* x **/a ", "I1"},
                    TokenCase{"CommentOfStarsOnly", "/***/a ", "I1"},
                    TokenCase{"SlashAfterOpeningDoesNotClose", "/*/ x */a ", "I1"},
                    TokenCase{"StarBlankSlash", "* /", "R8R9"},
                    TokenCase{"ReservedWordsInAnyCase", "begin Circle END", "S1S32S2"},
                    TokenCase{"FinalFullStopAfterWord", "END.", "S2R2"},
                    TokenCase{"FinalFullStopAfterBlank", "END .", "S2R2"},
                    TokenCase{"LastReadAheadCharacterIsDropped", "a;", "I1"},
                    TokenCase{"CtrlZEndsTheSource", "END.\x1a", "S2R2"},
                    TokenCase{"CtrlZInTheMiddleEndsTheSourceThere", "a\x1a b c", "I1"},
                    TokenCase{"SameIdentifierAnyCase", "Abc ABC abc", "I1I1I1"},
                    TokenCase{"LeadingZerosMakeAnotherNumber", "7 007 7", "C1C2C1"},
                    TokenCase{"EmptyLiteral", "\"\"", "L1"},
                    TokenCase{"LiteralSpanningLines", "\"a\r\nb\" x", "L1I1"},
                    TokenCase{"CommentLineEndsWriteNothing", "a/*\r\n*/b ", "I1I2"},
                    TokenCase{"TwentyLetterIdentifier", "abcdefghijabcdefghij", "I1"}),
    [](const testing::TestParamInfo<TokenCase>& info) { return std::string(info.param.name); });

TEST(Scanner, KeepsLiteralTextsWithLineEnds) {
  // The third literal repeats the first and so gets its number again, L1. The empty literal takes
  // an entry of its own.
  auto result = Scan("\"a\r\nb\" \"\" \"a\r\nb\"");
  EXPECT_EQ(result.tokens, "L1L2L1");
  EXPECT_EQ(result.lexicon.literals.Text(1), "a\r\nb");
  EXPECT_EQ(result.lexicon.literals.Text(2), "");
}

TEST(Scanner, CutsLongTextsAt255) {
  // Both numbers start with the same 300 sevens and differ only after that, so once cut to 255
  // characters they are one entry and both read C1. This holds only if the cut comes before the
  // list is searched.
  std::string digits = std::string(300, '7') + "8";
  for (std::size_t piece : {0, 7, 100, 256}) {
    auto result =
        Scan("\"" + std::string(100000, 'x') + "\" " + digits + " " + digits + "9 ", piece);
    EXPECT_EQ(result.tokens, "L1C1C1") << "pieces of " << piece;
    EXPECT_EQ(result.lexicon.literals.Text(1), std::string(255, 'x'));
    EXPECT_EQ(result.lexicon.numbers.Text(1), std::string(255, '7'));
  }
}

TEST(Scanner, ResultDoesNotDependOnWhereTheBufferEnds) {
  std::string program = "VAR a, b: INTEGER; s: STRING; v: ARRAY [1..10] OF BYTE;\r\nBEGIN\r\n";
  // Each round adds a new number and a new literal, so the lists grow along with the text.
  for (int i = 0; i < 40; ++i) {
    program += "  a := (b + " + std::to_string(i * 37) + ") / 3; /* note\r\n */ IF a <> b {\r\n";
    program += "    s := \"text " + std::to_string(i) + "\"; WRITELN(s, v[a], a >= b); }\r\n";
  }
  program += "END.";
  auto whole = Scan(program);
  ASSERT_FALSE(whole.diagnostic);
  for (std::size_t piece = 1; piece <= 70; ++piece) {
    auto pieces = Scan(program, piece);
    ASSERT_FALSE(pieces.diagnostic) << "pieces of " << piece;
    EXPECT_EQ(pieces.tokens, whole.tokens) << "pieces of " << piece;
    // Equal token records do not prove equal texts, since they carry positions only. A text
    // damaged at a buffer's end would show up here.
    EXPECT_EQ(pieces.lexicon.identifiers.entries(), whole.lexicon.identifiers.entries());
    EXPECT_EQ(pieces.lexicon.numbers.entries(), whole.lexicon.numbers.entries());
    EXPECT_EQ(pieces.lexicon.literals.entries(), whole.lexicon.literals.entries());
  }
}

// A word in a comment or a literal is no token, so it does not occur.
TEST(Scanner, NotesTheReservedWordsThatOccurAsTokens) {
  auto result = Scan("initgraph Line /* circle */ \"rectangle\" SmallFlood line");
  const KeywordSet& used = result.lexicon.words_used;
  // Every reserved word is asked for, so a word noted by mistake fails as surely as one that was
  // missed.
  for (int word = 1; word <= kKeywordCount; ++word) {
    const bool expected = word == kInitGraph || word == kLine || word == kSmallFlood;
    EXPECT_EQ(used.Has(static_cast<Keyword>(word)), expected) << KeywordText(word);
  }
}

// The records written before the error are part of the expectation: Scan closes the output after
// catching the diagnostic, so they can still be compared.
struct DiagnosticCase {
  const char* name;
  std::string source;
  ErrorCode code;
  LineNumber line;
  std::string tokens_before;
};

class ScannerDiagnostics : public testing::TestWithParam<DiagnosticCase> {};

TEST_P(ScannerDiagnostics, ReportsWithTheScannersLine) {
  for (std::size_t piece : kPieces) {
    auto result = Scan(GetParam().source, piece);
    // This must stop the test on failure, because the next lines dereference the diagnostic.
    ASSERT_TRUE(result.diagnostic) << "pieces of " << piece;
    EXPECT_EQ(result.diagnostic->code, GetParam().code) << "pieces of " << piece;
    EXPECT_EQ(result.diagnostic->line, GetParam().line) << "pieces of " << piece;
    EXPECT_EQ(result.tokens, GetParam().tokens_before) << "pieces of " << piece;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScannerDiagnostics,
    testing::Values(
        DiagnosticCase{"Tab", "a\r\n\tb", kUnknownCharacter, 2, "I1R22"},
        DiagnosticCase{"Underscore", "a_b", kUnknownCharacter, 1, "I1"},
        DiagnosticCase{"Apostrophe", "'", kUnknownCharacter, 1, ""},
        DiagnosticCase{"Cyrillic", "\xe0", kUnknownCharacter, 1, ""},
        DiagnosticCase{"TwentyOneLetters", "abcdefghijabcdefghijk", kLongIdentifier, 1, ""},
        DiagnosticCase{"CommentNotClosed", "a\r\n/* x\r\n\r\n", kCommentNotClosed, 2, "I1R22"},
        DiagnosticCase{"CommentOpenedAtTheEnd", "/*", kCommentNotClosed, 1, ""},
        DiagnosticCase{"LiteralNotClosed", "\r\n\"abc\r\n", kLiteralNotClosed, 2, "R22"},
        DiagnosticCase{"CommentNotOpened", "a */", kCommentNotOpened, 1, "I1"},
        DiagnosticCase{"LinesCountedInComments", "/*\r\n\r\n*/ #", kUnknownCharacter, 3, ""},
        DiagnosticCase{"LineFeedsEndLines", "a\n\nb #", kUnknownCharacter, 3, "I1I2"},
        DiagnosticCase{"CarriageReturnsAloneEndLines", "a\r\rb #", kUnknownCharacter, 3,
                       "I1R22R22I2"},
        DiagnosticCase{"LineFeedThenCarriageReturnIsTwoLineEnds", "a\n\r#", kUnknownCharacter, 3,
                       "I1R22"},
        DiagnosticCase{"LineFeedsInComments", "/*\n\n*/ #", kUnknownCharacter, 3, ""},
        DiagnosticCase{"LinesCountedInLiterals", "\"a\r\nb\nc\" #", kUnknownCharacter, 3, "L1"},
        DiagnosticCase{"DollarIsNoSourceLine", "a$b #", kUnknownCharacter, 1, "I1R22I2"},
        DiagnosticCase{"LiteralNotClosedAfterLineFeeds", "\n\n\"abc\n", kLiteralNotClosed, 3, ""}),
    [](const testing::TestParamInfo<DiagnosticCase>& info) {
      return std::string(info.param.name);
    });

}  // namespace
}  // namespace tc

namespace tc {
namespace {

// The lookup tables beside the vocabulary must find every entry at its own
// number, in any letter case, and nothing else.
TEST(Vocabulary, EveryReservedWordIsFoundAtItsNumber) {
  for (int number = 1; number <= kKeywordCount; ++number) {
    std::string word(KeywordText(number));
    EXPECT_EQ(FindKeyword(word), number) << word;
    // This shift to lower case is right only for capital letters, so it relies on the vocabulary
    // holding nothing else.
    for (char& c : word) c = static_cast<char>(c - 'A' + 'a');
    EXPECT_EQ(FindKeyword(word), number) << word;
  }
  // Numbers start at 1, which leaves 0 to mean not found. BEGINS begins with a reserved word, so
  // matching a prefix is not enough.
  EXPECT_EQ(FindKeyword("BEGINS"), 0);
  EXPECT_EQ(FindKeyword("X"), 0);
  EXPECT_EQ(FindKeyword(""), 0);
}

}  // namespace
}  // namespace tc
