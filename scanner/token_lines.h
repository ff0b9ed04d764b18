// The source line of every token, kept in memory beside the token file.
//
// The token file marks a line end only for a carriage return between tokens
// (the record R22, which a "$" in the program text also writes). A source line
// also ends in a lone line feed, and line ends inside comments and literals
// write no record, so counting R22 records alone gives lines that an editor
// does not show. Pass 1 therefore notes, for the tokens where it changes, the
// difference between a token's source line and 1 plus the R22 records before
// it. A source with CR LF line ends and no line end inside a comment or a
// literal has no entry at all; any source has at most one entry per line.
#pragma once

#include <cstdint>
#include <vector>

namespace tc {

struct TokenLines {
  struct Change {
    std::uint64_t token;  // the token's place among the tokens, from 0 (R22 records not counted)
    std::int64_t correction;  // its source line minus the line the R22 records give it
  };
  // In the order of the tokens; each entry holds until the next. The end of
  // the token file counts as the token after the last one.
  std::vector<Change> changes;
  // A line end stands between the last token and the end of the file
  // (outside comments and literals). With CR line ends it is an R22 record;
  // a line feed alone writes none, and the reader learns it from here.
  bool line_end_after_last_token = false;
};

}  // namespace tc
