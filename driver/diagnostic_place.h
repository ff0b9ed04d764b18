// Where a diagnostic was raised, beside its console line: the line and column
// of the token found there and of the token before it, and their text, for a
// tool that shows the source line with a caret and gives advice. Found by
// scanning the source once more after the diagnostic, so a compilation that
// does not ask for it pays nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "support/diagnostics.h"
#include "support/files.h"

namespace tc {

struct TokenPlace {
  LineNumber line = 0;
  std::uint64_t column = 0;  // from 1, in characters (bytes) of the line
  std::string text;          // as in the source (CP866), cut at the line's end
  bool end_of_file = false;  // the end of the source, not a token (text empty)
};

struct DiagnosticPlace {
  ErrorCode code = 0;  // 0: the compilation ended without a diagnostic
  LineNumber line = 0;
  std::string source_name;  // as typed at the prompt (not part of the JSON)
  // Known when the diagnostic was raised at a token on its own line (not,
  // say, for the file not found or a program too large as a whole).
  std::optional<TokenPlace> found;
  std::optional<TokenPlace> previous;  // the token before "found", if any
};

// The place of "diagnostic" in the source "source_name" of the workspace,
// read again as far as the compilation had read it.
DiagnosticPlace LocateDiagnostic(Workspace& workspace, const std::string& source_name,
                                 const Diagnostic& diagnostic);

// The place and the compilation's exit code as one JSON object (texts in
// UTF-8, control characters escaped), ending in a line feed:
//   {"exit": 1, "code": 30, "line": 4,
//    "found": {"line": 4, "column": 3, "text": "a"},
//    "previous": {"line": 3, "column": 15, "text": ")"}}
// "found" and "previous" are left out when unknown; the end of the source
// found is {"line": L, "column": C, "text": "", "end_of_file": true}.
std::string DiagnosticPlaceJson(const DiagnosticPlace& place, int exit_code);

}  // namespace tc
