// Helpers for running the passes in-process on texts.
#pragma once

#include <optional>
#include <string>

#include "driver/compilation.h"
#include "scanner/scanner.h"
#include "support/diagnostics.h"
#include "support/files.h"

namespace tc::testing_support {

struct ScanResult {
  std::string tokens;
  Lexicon lexicon;
  std::optional<Diagnostic> diagnostic;
};

// "piece" bytes of the source reach the scanner at a time (0: all at once).
inline ScanResult Scan(const std::string& source, std::size_t piece = 0) {
  ScanResult result;
  InputFile in =
      piece == 0 ? InputFile(std::string_view(source)) : InputFile(std::string_view(source), piece);
  OutputFile out(&result.tokens);
  try {
    ScanSource(in, out, result.lexicon);
  } catch (const Diagnostic& d) {
    result.diagnostic = d;
  }
  out.Close();
  return result;
}

struct CompileResult {
  int exit_code = 0;
  std::string console;
  std::string tokens;
  std::string assembly;
};

// One whole compilation of a source text in an in-memory workspace.
inline CompileResult CompileText(const std::string& source) {
  Workspace workspace = Workspace::InMemory();
  workspace.files()["prog.pas"] = source;
  MemoryConsole console("prog.pas");
  CompileResult result;
  result.exit_code = RunCompiler(workspace, console);
  result.console = console.output();
  result.tokens = workspace.files()["Exit.txt"];
  result.assembly = workspace.files()["ExitAsm.asm"];
  return result;
}

}  // namespace tc::testing_support
