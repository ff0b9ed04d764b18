// Pass 1: turns the source text into the token file and the three lists, and
// notes which reserved words occur.
#pragma once

#include <cstdint>
#include <optional>

#include "scanner/token_lines.h"
#include "scanner/vocabulary.h"
#include "support/files.h"
#include "support/text_list.h"

namespace tc {

// What pass 1 leaves for the later passes.
struct Lexicon {
  TextList identifiers{true};
  TextList numbers;
  TextList literals;
  KeywordSet words_used;  // the reserved words that occur as tokens
  TokenLines lines;       // the source line of each token
};

// Where two neighbouring tokens lie in the source, asked for by the place of
// the first ("first"; the second is first + 1): each as byte offsets from the
// start of the source, its first character and one past its last. A token
// that the scan does not reach stays unknown; one that ends the scan with a
// diagnostic spans what had been taken of it (at least its first character).
struct TokenSpans {
  struct Span {
    std::uint64_t begin = 0;
    std::uint64_t end = 0;
  };
  std::uint64_t first = 0;
  std::optional<Span> spans[2];
  std::uint64_t scanned = 0;  // the offset where the scan stopped
  std::optional<Span> last;   // the last token written
};

// Scans the whole source; a lexical error ends the compilation with its
// diagnostic (the token file then holds the records written before it),
// which names the token being scanned. With "watch", notes where its tokens
// lie.
void ScanSource(InputFile& source, OutputFile& tokens, Lexicon& lexicon,
                TokenSpans* watch = nullptr);

}  // namespace tc
