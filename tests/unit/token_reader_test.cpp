/*
 * Feeds token records to the reader from strings and checks what each read hands out: class, code,
 * number, source line and whether the end is reached. The same records must read alike in pieces
 * of any tested size and from held bytes. Lines come from counting R22 records, or from the token
 * lines of pass 1 when the reader is opened with them. Opened with a whole lexicon, the reader
 * refuses codes outside its lists. One test goes further and runs the declaration and code
 * generation passes over pseudo-random records.
 */
#include "declarations/token_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codegen/codegen.h"
#include "declarations/declarations.h"
#include "test_support.h"

namespace tc {
namespace {

// A snapshot taken after one read. The end is asked for after the read, so at_end is already true
// with the last record: in "S6I1R4" it comes together with R4.
struct Read {
  char token_class;
  std::string code;
  LineNumber line;
  bool at_end;
  std::int64_t number;
};

std::vector<Read> ReadAll(const std::string& file, int calls, std::size_t piece = 0) {
  TokenReader reader;
  reader.Open(piece == 0 ? InputFile(std::string_view(file))
                         : InputFile(std::string_view(file), piece));
  std::vector<Read> reads;
  Token token;
  for (int i = 0; i < calls; ++i) {
    reader.Read(token);
    // The code is copied into a string because the same Token is filled again by the next read.
    reads.push_back({token.token_class, std::string(token.code()), reader.line(), reader.AtEnd(),
                     token.number});
  }
  return reads;
}

TEST(TokenReader, HandsOutRecordsThenTheEndOfFileClassForever) {
  auto reads = ReadAll("S6I1R4", 5);
  EXPECT_EQ(reads[0].token_class, 'S');
  EXPECT_EQ(reads[0].code, "6");
  EXPECT_FALSE(reads[0].at_end);
  EXPECT_EQ(reads[1].token_class, 'I');
  EXPECT_FALSE(reads[1].at_end);
  EXPECT_EQ(reads[2].token_class, 'R');
  EXPECT_EQ(reads[2].code, "4");
  EXPECT_TRUE(reads[2].at_end);
  for (int i = 3; i < 5; ++i) {
    EXPECT_EQ(reads[i].token_class, kEndOfFileClass);
    EXPECT_EQ(reads[i].code, "");
  }
}

TEST(TokenReader, SkipsAndCountsLineEnds) {
  auto reads = ReadAll("S1R22R22R22S2", 2);
  EXPECT_EQ(reads[0].line, 1);
  EXPECT_EQ(reads[1].code, "2");
  EXPECT_EQ(reads[1].line, 4);
  // The third read finds only a line end before the end of the file, and still counts it.
  auto trailing = ReadAll("S2R2R22", 3);
  EXPECT_EQ(trailing[2].token_class, kEndOfFileClass);
  EXPECT_EQ(trailing[2].line, 2);
}

TEST(TokenReader, ReadsTheSameWhereverTheBufferEnds) {
  const std::string file =
      "S6I1R4S7R3R22S1I12345R19C1R3S24R10I1R11R3R22R22S2R2C123456I1234567L12345678901234567890"
      "R22R22R22R22R22R22R22R22R22S2";
  // The file holds 21 tokens besides its line ends, so the last three of the 24 calls compare
  // reads past the end as well.
  auto whole = ReadAll(file, 24);
  for (std::size_t piece = 1; piece <= 20; ++piece) {
    auto pieces = ReadAll(file, 24, piece);
    for (std::size_t i = 0; i < whole.size(); ++i) {
      EXPECT_EQ(pieces[i].token_class, whole[i].token_class) << "pieces of " << piece;
      EXPECT_EQ(pieces[i].code, whole[i].code) << "pieces of " << piece << ", read " << i;
      EXPECT_EQ(pieces[i].number, whole[i].number) << "pieces of " << piece << ", read " << i;
      EXPECT_EQ(pieces[i].line, whole[i].line) << "pieces of " << piece;
      EXPECT_EQ(pieces[i].at_end, whole[i].at_end) << "pieces of " << piece << ", read " << i;
    }
  }
  EXPECT_EQ(whole[6].code, "12345");
  EXPECT_EQ(whole[6].number, 12345);
  EXPECT_EQ(whole[17].code, "123456");
  EXPECT_EQ(whole[17].number, 123456);
  EXPECT_EQ(whole[18].number, 1234567);
  // Twenty digits do not fit in 64 signed bits, so the number has to stay at a huge value instead
  // of wrapping to one that looks valid. The code below still keeps every digit.
  EXPECT_GE(whole[19].number, std::int64_t{1} << 60);  // saturated
  EXPECT_EQ(whole[18].code, "1234567");
  EXPECT_EQ(whole[19].code, "12345678901234567890");
  EXPECT_EQ(whole[20].token_class, 'S');
  EXPECT_EQ(whole[20].line, 13);
  EXPECT_TRUE(whole[20].at_end);
}

// Tokens held in the buffer they were written into (the driver keeps pass
// 1's tokens so) read as the same bytes in a string do: empty, small, past
// the first buffer in many small writes, and with one write larger than the
// buffer.
TEST(TokenReader, ReadsHeldBytesAsTheSameBytesInAString) {
  const std::string record = "S6I12R22L3R4C123456";
  // A record string is 19 bytes, so 5000 of them make 95000 bytes in small writes.
  for (std::size_t records : {std::size_t{0}, std::size_t{1}, std::size_t{5000}}) {
    for (bool one_long_write : {false, true}) {
      std::string in_string;
      HeldBytes held;
      OutputFile to_string(&in_string), to_held(&held);
      for (OutputFile* out : {&to_string, &to_held}) {
        // The replacement swaps two blanks for two characters, so the write stays 70000 bytes
        // long.
        if (one_long_write) out->Write(std::string(70000, ' ').replace(0, 2, "S1"));
        for (std::size_t i = 0; i < records; ++i) out->Write(record);
        out->Close();
      }
      // Comparing the bytes first means that a later mismatch comes from reading, not from
      // writing.
      ASSERT_EQ(held.view(), in_string) << records << " records";
      // Each string holds six records, one of them a line end that is skipped, so six calls for
      // each are more than its five tokens need. The extra three make even the empty file be read.
      const int calls = static_cast<int>(records * 6 + 3);
      TokenReader from_held;
      from_held.Open(InputFile(held));
      std::vector<Read> expected = ReadAll(in_string, calls);
      Token token;
      for (int i = 0; i < calls; ++i) {
        from_held.Read(token);
        ASSERT_EQ(token.token_class, expected[i].token_class) << records << " records, read " << i;
        ASSERT_EQ(std::string(token.code()), expected[i].code) << records << " records, read " << i;
        ASSERT_EQ(from_held.line(), expected[i].line) << records << " records, read " << i;
      }
    }
  }
}

TEST(TokenReader, EmptyFileIsAtEndAtOnce) {
  TokenReader reader;
  reader.Open(InputFile(std::string_view("")));
  EXPECT_TRUE(reader.AtEnd());
  Token token;
  reader.Read(token);
  EXPECT_EQ(token.token_class, kEndOfFileClass);
  EXPECT_EQ(token.code(), "");
}

TEST(TokenReader, HandsOutCodesOfSeveralDigitsWhole) {
  auto reads = ReadAll("R19C103I70000", 3);
  EXPECT_EQ(reads[0].code, "19");
  EXPECT_EQ(reads[1].code, "103");
  EXPECT_EQ(reads[2].code, "70000");
}

// With the token lines of pass 1, every token (and the end of the file after
// the last one) is read with its source line, counted as an editor counts.
struct LinesCase {
  const char* name;
  std::string source;
  std::vector<LineNumber> lines;  // of each token, then of the end of the file
};

class TokenReaderSourceLines : public testing::TestWithParam<LinesCase> {};

TEST_P(TokenReaderSourceLines, ReadsEachTokenWithItsSourceLine) {
  for (std::size_t piece : {0, 1, 2, 3}) {
    auto scanned = testing_support::Scan(GetParam().source, piece);
    ASSERT_FALSE(scanned.diagnostic);
    TokenReader reader;
    // The reader is given a pointer to the lines, so the scan result is declared before it and
    // outlives it.
    reader.Open(InputFile(std::string_view(scanned.tokens)), &scanned.lexicon.lines);
    std::vector<LineNumber> lines;
    Token token;
    // The loop tests after storing, so the line of the end of the file is stored too, as the last
    // entry of each case.
    do {
      reader.Read(token);
      lines.push_back(reader.line());
    } while (token.token_class != kEndOfFileClass);
    reader.Read(token);
    lines.push_back(reader.line());  // the end of the file, read once more
    std::vector<LineNumber> expected = GetParam().lines;
    // Reading again at the end must not move the line, so the last expected line is repeated.
    expected.push_back(expected.back());
    EXPECT_EQ(lines, expected) << "pieces of " << piece;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TokenReaderSourceLines,
    testing::Values(LinesCase{"CrLf", "a\r\nb\r\n\r\nc", {1, 2, 4, 4}},
                    LinesCase{"LineFeedsOnly", "a\nb\n\nc\n", {1, 2, 4, 5}},
                    LinesCase{"CarriageReturnsOnly", "a\rb\r\rc", {1, 2, 4, 4}},
                    LinesCase{"Mixed", "a\r\nb\nc\rd\n\re", {1, 2, 3, 4, 6, 6}},
                    LinesCase{"CommentOverLines", "/* 1\r\n2\n3 */ a\r\nb", {3, 4, 4}},
                    LinesCase{"CommentBetweenTokens", "a /*\n*/ b /*\r\n\r\n*/ c", {1, 2, 4, 4}},
                    LinesCase{"LiteralOnItsFirstLine", "a \"x\ny\r\nz\" b\nc", {1, 1, 3, 4, 4}},
                    LinesCase{"DollarIsNoLine", "a$b\r\nc", {1, 1, 2, 2}},
                    LinesCase{"LastLineEndAfterAWord", "a\n", {1, 2}},
                    LinesCase{"NoTokens", "\n\n", {3}}),
    [](const testing::TestParamInfo<LinesCase>& info) { return std::string(info.param.name); });

// With its lexicon, the reader takes a code only when its list has that
// entry: a code from anywhere else would index past a list's end.
TEST(TokenReader, RefusesEveryCodeOutsideItsList) {
  auto scanned =
      testing_support::Scan("VAR a: INTEGER;\r\nBEGIN\r\na := 5;\r\nWRITE(\"x\");\r\nEND.");
  ASSERT_FALSE(scanned.diagnostic);
  struct Case {
    const char* record;
    bool taken;
  };
  // The source has one identifier, one number and one literal, so code 1 is both the first and the
  // last valid one in those lists. For S and R the last valid codes are 37 and 23. A missing code
  // is refused like 0, and the very long one must not wrap round into range.
  for (const Case& c :
       {Case{"I1", true}, Case{"C1", true}, Case{"L1", true}, Case{"S37", true}, Case{"R23", true},
        Case{"I2", false}, Case{"I0", false}, Case{"I", false}, Case{"C2", false},
        Case{"L2", false}, Case{"L999999999999999999999", false}, Case{"S38", false},
        Case{"S0", false}, Case{"R24", false}, Case{"R", false}}) {
    SCOPED_TRACE(c.record);
    TokenReader reader;
    std::string file = std::string("S1") + c.record;
    reader.Open(InputFile(std::string_view(file)), scanned.lexicon);
    Token token;
    // This read takes the valid S1 outside the expectations, so the record under test is met in
    // mid-file.
    reader.Read(token);
    if (c.taken) {
      EXPECT_NO_THROW(reader.Read(token));
    } else {
      EXPECT_THROW(reader.Read(token), IoError);
    }
  }
}

// Passes 2 and 3 over token bytes that pass 1 never writes (records of every
// class with codes in and past their lists, stray bytes): each run ends in a
// diagnostic, an IoError or an output, and never reads past a list (which
// the sanitizer build reports).
TEST(TokenReader, PassesTwoAndThreeTakeAnyTokenBytes) {
  auto scanned = testing_support::Scan(
      "VAR a, b: INTEGER;\r\nc: ARRAY[1..3] OF BYTE;\r\nBEGIN\r\na := 5;\r\n"
      "WRITE(\"x\", a);\r\nEND.");
  ASSERT_FALSE(scanned.diagnostic);
  const char kClasses[] = {'I', 'C', 'L', 'S', 'R', 'Q', '7', '\x1a'};
  std::uint32_t state = 2024;
  auto next = [&state](std::uint32_t below) {
    // A fixed seed and unsigned arithmetic, which wraps by definition, give the same records on
    // every run, so a failure can be repeated. The lowest eight bits are dropped because they
    // repeat soonest in such a generator.
    state = state * 1103515245u + 12345u;
    return (state >> 8) % below;
  };
  for (int run = 0; run < 3000; ++run) {
    std::string tokens = "S6I1R4S7R3R22S1";  // VAR a: INTEGER; BEGIN
    for (std::uint32_t i = 0, records = next(40); i < records; ++i) {
      tokens += kClasses[next(sizeof kClasses)];
      // The lexicon has three identifiers, three numbers and one literal, so codes below 40 fall
      // both inside and outside the lists. A quarter of the draws range up to 99999, and one
      // record in eight gets no code.
      std::uint32_t code = next(4) == 0 ? next(100000) : next(40);
      if (next(8) != 0) tokens += std::to_string(code);
    }
    if (next(2) == 0) tokens += "S2R2";  // END.
    VariableTable variables;
    MemoryConsole console("");
    std::string assembly;
    OutputFile out(&assembly);
    try {
      // The second pass needs the variables that the first one fills, and is skipped when the
      // first one throws. Each opens its own input, so both read from the start. Any exception
      // other than the two caught below fails the test.
      ReadDeclarations(InputFile(std::string_view(tokens)), scanned.lexicon, variables, console);
      GenerateAssembly(scanned.lexicon, variables, out, InputFile(std::string_view(tokens)));
    } catch (const Diagnostic&) {
    } catch (const IoError&) {
    }
  }
}

TEST(TokenReader, CountsLineEndRecordsWithoutTokenLines) {
  auto scanned = testing_support::Scan("a\nb\r\nc");
  auto reads = ReadAll(scanned.tokens, 3);
  EXPECT_EQ(reads[1].line, 1);  // the line feed wrote no record
  EXPECT_EQ(reads[2].line, 2);
}

}  // namespace
}  // namespace tc
