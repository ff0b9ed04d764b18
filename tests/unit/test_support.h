// Helpers for running the passes in-process on texts.
#pragma once

#include <optional>
#include <string>

#include "driver/compilation.h"
#include "driver/diagnostics.h"
#include "driver/files.h"
#include "scanner/scanner.h"

namespace tc::testing_support {

struct ScanResult {
  std::string tokens;
  Lexicon lexicon;
  std::optional<Diagnostic> diagnostic;
};

inline ScanResult Scan(const std::string& source) {
  ScanResult result;
  InputFile in{std::string_view(source)};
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
