/*
 * Checks the list that numbers distinct texts from 1, answers 0 for a text it does not hold, and
 * can be told to ignore letter case.
 */
#include "support/text_list.h"

#include <gtest/gtest.h>

namespace tc {
namespace {

TEST(TextList, NumbersDistinctTextsFromOneInOrderOfFirstAppearance) {
  TextList numbers;
  EXPECT_EQ(numbers.Find("7"), 0);
  EXPECT_EQ(numbers.Add("7"), 1);
  EXPECT_EQ(numbers.Add("007"), 2);
  EXPECT_EQ(numbers.Find("7"), 1);
  EXPECT_EQ(numbers.Find("007"), 2);
  EXPECT_EQ(numbers.Text(2), "007");
  EXPECT_EQ(numbers.size(), 2);
}

TEST(TextList, IdentifiersIgnoreLetterCaseAndKeepTheFirstSpelling) {
  TextList identifiers(true);
  identifiers.Add("Abc");
  EXPECT_EQ(identifiers.Find("ABC"), 1);
  EXPECT_EQ(identifiers.Find("abc"), 1);
  EXPECT_EQ(identifiers.Text(1), "Abc");
  TextList literals;
  literals.Add("Abc");
  EXPECT_EQ(literals.Find("abc"), 0);
}

TEST(TextList, FoldingTouchesLettersOnly) {
  // Pairs that differ only in the bit that separates the two letter cases.
  TextList identifiers(true);
  // "@" (0x40) and "`" (0x60) differ only in bit 0x20, as "A" and "a" do, and so do "[" and "{".
  // Folding that flipped the bit without checking for a letter would merge them.
  EXPECT_EQ(identifiers.Add("longer_than_8@bytes"), 1);
  EXPECT_EQ(identifiers.Find("LONGER_THAN_8@BYTES"), 1);
  EXPECT_EQ(identifiers.Find("longer_than_8`bytes"), 0);
  EXPECT_EQ(identifiers.Find("longer_than_8@byte"), 0);
  EXPECT_EQ(identifiers.Add("a[b"), 2);
  EXPECT_EQ(identifiers.Find("a{b"), 0);
  EXPECT_EQ(identifiers.Find("A[B"), 2);
}

TEST(TextList, AnEmptyTextIsAnEntry) {
  TextList literals;
  EXPECT_EQ(literals.Add(""), 1);
  EXPECT_EQ(literals.Find(""), 1);
  EXPECT_EQ(literals.Text(1), "");
}

TEST(TextList, ManyEntriesKeepTheirPositions) {
  TextList list;
  // 70000 entries go past 65535, so a position kept in sixteen bits would wrap. Since n0 is entry
  // 1, entry 300 is n299.
  for (int i = 0; i < 70000; ++i) list.Add(std::string("n").append(std::to_string(i)));
  EXPECT_EQ(list.Find("n0"), 1);
  EXPECT_EQ(list.Find("n69999"), 70000);
  EXPECT_EQ(list.Text(300), "n299");
}

}  // namespace
}  // namespace tc
