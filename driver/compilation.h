// The compiler's main sequence, callable in-process: set up the fixed files,
// ask for the source name, run the three passes. Every call is one complete,
// independent compilation.
#pragma once

#include <string_view>

#include "codegen/line_marks.h"
#include "driver/diagnostic_place.h"
#include "support/files.h"

namespace tc {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitDiagnostic = 1;
inline constexpr int kExitIoError = 2;

// The files a run writes in its directory: the three fixed files, then the
// map when asked for (--map).
inline constexpr std::string_view kRunFiles[] = {"Error.lst", "Exit.txt", "ExitAsm.asm",
                                                 "ExitAsm.map"};

// What a caller may ask of a compilation beyond its files.
struct CompilerOptions {
  // When set, receives where each source statement's code starts in
  // ExitAsm.asm (left as far as the compilation got).
  LineMarks* line_marks = nullptr;
  // When set, receives where the diagnostic that ended the compilation was
  // raised (a code of 0 when there was none); the console line stays as it is.
  DiagnosticPlace* diagnostic_place = nullptr;
  // Run-time checks of indexes and divisors in the generated program.
  bool checked = false;
  // Also write ExitAsm.map (codegen/program_map.h) beside the three files.
  bool map = false;
};

// Runs one compilation in the workspace, talking through the console;
// returns the process's exit code.
int RunCompiler(Workspace& workspace, Console& console, const CompilerOptions& options = {});

}  // namespace tc
