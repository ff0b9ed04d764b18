// How variable names are spelled in the output: the assembler's reserved
// words and the names the output defines itself, in any letter case, take
// an underscore; every other name stays as declared.
#include "codegen/asm_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Spelling {
  const char* name;
  const char* written;
};

TEST(AssemblerName, OwnAndReservedNamesTakeAnUnderscore) {
  const Spelling cases[] = {
      {"mov", "_mov"},                        // a mnemonic
      {"Ptr", "_Ptr"},                        // an operator
      {"datasg", "_datasg"},                  // a segment of the frame
      {"WhileInFlood", "_WhileInFlood"},      // a label of an earlier fill routine
      {"writepixel", "_writepixel"},          // a routine's procedure
      {"deltaforcircle", "_deltaforcircle"},  // the first routine's procedure
      {"G1LINE", "_G1LINE"},                  // a label inside a routine
      {"EndLine", "_EndLine"},                // the last label of a routine
      {"then12", "_then12"},                  // a numbered label of IF
      {"COOLJMP1", "_COOLJMP1"},              // a numbered label of "/" and FOR
      {"total", "total"},
      {"then", "then"},        // a family's name without its number
      {"Then1x", "Then1x"},    // not digits only after the family's name
      {"G1Lines", "G1Lines"},  // longer than a routine's label
      {"G1Lin", "G1Lin"},      // shorter than one
      {"x1", "x1"},
  };
  for (const Spelling& c : cases) {
    EXPECT_EQ(tc::AssemblerName(c.name), c.written) << c.name;
  }
}

}  // namespace
