// Pass 1: turns the source text into the token file and the three lists, and
// notes which graphics words occur.
#pragma once

#include "scanner/token_lines.h"
#include "support/files.h"
#include "support/text_list.h"

namespace tc {

// Which graphics words occur anywhere in the program text.
struct FeatureFlags {
  bool init_graph = false;
  bool circle = false;
  bool line = false;
  bool rectangle = false;
  bool small_flood = false;
};

// What pass 1 leaves for the later passes.
struct Lexicon {
  TextList identifiers{true};
  TextList numbers;
  TextList literals;
  FeatureFlags flags;
  TokenLines lines;  // the source line of each token
};

// Scans the whole source; a lexical error ends the compilation with its
// diagnostic (the token file then holds the records written before it).
void ScanSource(InputFile& source, OutputFile& tokens, Lexicon& lexicon);

}  // namespace tc
