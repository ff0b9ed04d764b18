#include "declarations/token_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tc {
namespace {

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
  auto trailing = ReadAll("S2R2R22", 3);
  EXPECT_EQ(trailing[2].token_class, kEndOfFileClass);
  EXPECT_EQ(trailing[2].line, 2);
}

TEST(TokenReader, ReadsTheSameWhereverTheBufferEnds) {
  const std::string file =
      "S6I1R4S7R3R22S1I12345R19C1R3S24R10I1R11R3R22R22S2R2C123456I1234567L12345678901234567890"
      "R22R22R22R22R22R22R22R22R22S2";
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
  EXPECT_GE(whole[19].number, std::int64_t{1} << 60);  // saturated
  EXPECT_EQ(whole[18].code, "1234567");
  EXPECT_EQ(whole[19].code, "12345678901234567890");
  EXPECT_EQ(whole[20].token_class, 'S');
  EXPECT_EQ(whole[20].line, 13);
  EXPECT_TRUE(whole[20].at_end);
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

}  // namespace
}  // namespace tc
