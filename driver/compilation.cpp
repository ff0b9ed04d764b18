#include "driver/compilation.h"

#include <string>

#include "codegen/codegen.h"
#include "declarations/declarations.h"
#include "scanner/scanner.h"
#include "support/diagnostics.h"

namespace tc {
namespace {

const std::string kListingFile = "Error.lst";
const std::string kTokenFile = "Exit.txt";
const std::string kOutputFile = "ExitAsm.asm";
constexpr std::size_t kMaxFileName = 255;

// Writes through "out" with "write", keeping what was written when a
// diagnostic ends the pass.
template <typename Write>
void WriteFile(OutputFile out, Write write) {
  try {
    write(out);
  } catch (const Diagnostic&) {
    out.Close();
    throw;
  }
  out.Close();
}

InputFile OpenTokenFile(Workspace& workspace) {
  std::optional<InputFile> tokens = workspace.Open(kTokenFile);
  if (!tokens) throw IoError{"cannot read \"" + kTokenFile + "\""};
  return std::move(*tokens);
}

InputFile AskForSource(Workspace& workspace, Console& console, std::string& name) {
  console.Clear();
  console.Write("Input file name\r\n");
  console.ReadLine(name);
  if (name.size() > kMaxFileName) name.resize(kMaxFileName);
  std::optional<InputFile> source = workspace.Open(name);
  if (!source) ReportError(kFileNotFound, 0);
  return std::move(*source);
}

void Compile(Workspace& workspace, Console& console, const CompilerOptions& options,
             std::string& source_name) {
  for (const std::string& name : {kListingFile, kTokenFile, kOutputFile}) {
    workspace.Create(name).Close();
  }
  InputFile source = AskForSource(workspace, console, source_name);
  Lexicon lexicon;
  WriteFile(workspace.Reopen(kTokenFile),
            [&](OutputFile& tokens) { ScanSource(source, tokens, lexicon); });
  source.Close();
  VariableTable variables;
  ReadDeclarations(OpenTokenFile(workspace), lexicon, variables, console);
  console.Clear();
  WriteFile(workspace.Reopen(kOutputFile), [&](OutputFile& out) {
    GenerateAssembly(lexicon, variables, out, OpenTokenFile(workspace), options.line_marks);
  });
}

}  // namespace

int RunCompiler(Workspace& workspace, Console& console, const CompilerOptions& options) {
  console.Clear();
  if (options.diagnostic_place != nullptr) *options.diagnostic_place = DiagnosticPlace{};
  std::string source_name;
  try {
    Compile(workspace, console, options, source_name);
    if (options.diagnostic_place != nullptr) options.diagnostic_place->source_name = source_name;
    return kExitSuccess;
  } catch (const Diagnostic& diagnostic) {
    console.Write(ReportLine(diagnostic));
    if (options.diagnostic_place != nullptr) {
      *options.diagnostic_place = LocateDiagnostic(workspace, source_name, diagnostic);
      options.diagnostic_place->source_name = source_name;
    }
    return kExitDiagnostic;
  } catch (const IoError& error) {
    console.WriteError("I/O error: " + error.message + "\n");
    return kExitIoError;
  }
}

}  // namespace tc
