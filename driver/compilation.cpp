#include "driver/compilation.h"

#include <optional>
#include <string>
#include <string_view>

#include "codegen/codegen.h"
#include "codegen/program_map.h"
#include "declarations/declarations.h"
#include "scanner/scanner.h"
#include "support/diagnostics.h"

namespace tc {
namespace {

const std::string kListingFile = "Error.lst";
const std::string kTokenFile = "Exit.txt";
const std::string kOutputFile = "ExitAsm.asm";
const std::string* const kFixedFiles[] = {&kListingFile, &kTokenFile, &kOutputFile};
// Written beside them when asked for (--map).
const std::string kMapFile = "ExitAsm.map";
constexpr std::size_t kMaxFileName = 255;

// The three fixed files of one run. Nothing is written into them while the
// passes run: each is written whole as a new version and takes its name when
// the run ends, so a second run in the same directory, or a failure on the
// way, never leaves a mix of two. A fixed file that is the source itself is
// left as it is. The map, when asked for, is written the same way: the map
// of this run's output, or empty when the run ends without one.
class FixedFiles {
 public:
  FixedFiles(Workspace& workspace, bool map) : workspace_(workspace), map_(map) {}

  // Checks, before anything is asked, that each name can take a new file.
  void CheckNames() const {
    for (const std::string* name : kFixedFiles) workspace_.CheckReplaceable(*name);
    if (map_) workspace_.CheckReplaceable(kMapFile);
  }

  // Whether one of the files is the source itself; that one is then kept.
  bool HoldsSource(const InputFile& source) {
    for (const std::string* name : kFixedFiles) {
      if (workspace_.IsFileAt(source, *name)) kept_ = name;
    }
    if (map_ && workspace_.IsFileAt(source, kMapFile)) kept_ = &kMapFile;
    return kept_ != nullptr;
  }

  void SetMap(std::string text) { map_text_ = std::move(text); }

  OutputFile StartOutput() {
    output_started_ = true;
    return workspace_.Create(kOutputFile);
  }

  // The files as a run with exit code 0 or 1 leaves them: Error.lst empty,
  // Exit.txt the tokens of pass 1 as far as it got, ExitAsm.asm what pass 3
  // wrote (empty when pass 3 did not start).
  void Finish(std::string_view tokens) {
    Replace(kListingFile, {});
    Replace(kTokenFile, tokens);
    if (output_started_) {
      workspace_.Commit(kOutputFile);
    } else {
      Replace(kOutputFile, {});
    }
    if (map_) Replace(kMapFile, map_text_);
  }

  // After a failed file operation: the part pass 3 wrote is dropped and each
  // file is left empty where the directory still allows it. An ExitAsm.asm
  // that cannot be emptied is removed, so that no earlier, complete one is
  // taken for this run's.
  void Abandon() noexcept {
    workspace_.Discard(kOutputFile);
    for (const std::string* name : kFixedFiles) Empty(*name);
    if (map_) Empty(kMapFile);
  }

 private:
  void Replace(const std::string& name, std::string_view bytes) {
    if (&name != kept_) workspace_.Replace(name, bytes);
  }

  // Leaves a file empty after a failure; the output or the map, which
  // could be taken for this run's, is removed when it cannot be emptied.
  void Empty(const std::string& name) noexcept {
    if (&name == kept_) return;
    try {
      workspace_.Replace(name, {});
    } catch (const IoError&) {
      if (&name == &kOutputFile || &name == &kMapFile) workspace_.Remove(name);
    }
  }

  Workspace& workspace_;
  const bool map_;
  const std::string* kept_ = nullptr;
  bool output_started_ = false;
  std::string map_text_;
};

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

// The source named at the prompt (its name kept in "name"), or nothing when
// it cannot be opened.
std::optional<InputFile> AskForSource(Workspace& workspace, Console& console, std::string& name) {
  console.Clear();
  console.Write("Input file name\r\n");
  console.ReadLine(name);
  if (name.size() > kMaxFileName) name.resize(kMaxFileName);
  return workspace.Open(name);
}

// The three passes, from the prompt on; pass 1's tokens are kept in "tokens",
// which passes 2 and 3 read.
void RunPasses(Workspace& workspace, Console& console, const CompilerOptions& options,
               FixedFiles& files, std::string& tokens, std::string& source_name) {
  std::optional<InputFile> source = AskForSource(workspace, console, source_name);
  if (!source || files.HoldsSource(*source)) ReportError(kFileNotFound, 0);
  Lexicon lexicon;
  WriteFile(OutputFile(&tokens), [&](OutputFile& out) { ScanSource(*source, out, lexicon); });
  source->Close();
  VariableTable variables;
  ReadDeclarations(workspace.Read(tokens), lexicon, variables, console, options.checked);
  console.Clear();
  LineMarks marks;
  Pass3Options pass3;
  pass3.checked = options.checked;
  pass3.line_marks = options.line_marks;
  if (options.map && pass3.line_marks == nullptr) pass3.line_marks = &marks;
  std::uint32_t code_bytes = 0;
  WriteFile(files.StartOutput(), [&](OutputFile& out) {
    code_bytes = GenerateAssembly(lexicon, variables, out, workspace.Read(tokens), pass3);
  });
  if (options.map) files.SetMap(ProgramMap(*pass3.line_marks, variables, code_bytes));
}

void Compile(Workspace& workspace, Console& console, const CompilerOptions& options,
             std::string& source_name) {
  FixedFiles files(workspace, options.map);
  std::string tokens;
  try {
    files.CheckNames();
    try {
      RunPasses(workspace, console, options, files, tokens, source_name);
    } catch (const Diagnostic&) {
      files.Finish(tokens);
      throw;
    }
    files.Finish(tokens);
  } catch (const IoError&) {
    files.Abandon();
    throw;
  }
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
