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

constexpr std::size_t kMaxFileName = 255;
enum FileIndex { kListing, kTokens, kOutput, kMap };

// The three fixed files of one run. Nothing is written into them while the
// passes run: each is written whole as a new version and takes its name when
// the run ends, so a second run in the same directory, or a failure on the
// way, never leaves a mix of two. A fixed file that is the source itself is
// left as it is. The map, when asked for, is written the same way: the map
// of this run's output, or empty when the run ends without one.
class FixedFiles {
 public:
  FixedFiles(Workspace& workspace, bool map) : workspace_(workspace), count_(map ? 4 : 3) {}

  // Checks, before anything is asked, that each name can take a new file.
  void CheckNames() const {
    for (int i = 0; i < count_; ++i) workspace_.CheckReplaceable(Name(i));
  }

  // Whether one of the files is the source itself; that one is then kept.
  bool HoldsSource(const InputFile& source) {
    for (int i = 0; i < count_; ++i) {
      if (workspace_.IsFileAt(source, Name(i))) kept_ = i;
    }
    return kept_ >= 0;
  }

  void SetMap(std::string text) { map_text_ = std::move(text); }

  OutputFile StartOutput() {
    output_started_ = true;
    return workspace_.Create(Name(kOutput));
  }

  // The files as a run with exit code 0 or 1 leaves them: Error.lst empty,
  // Exit.txt the tokens of pass 1 as far as it got, ExitAsm.asm what pass 3
  // wrote (empty when pass 3 did not start).
  void Finish(std::string_view tokens) {
    Replace(kListing, {});
    Replace(kTokens, tokens);
    if (output_started_) {
      workspace_.Commit(Name(kOutput));
    } else {
      Replace(kOutput, {});
    }
    if (count_ > kMap) Replace(kMap, map_text_);
  }

  // After a failed file operation: the part pass 3 wrote is dropped and each
  // file is left empty where the directory still allows it. An ExitAsm.asm
  // or a map that cannot be emptied is removed, so that no earlier, complete
  // one is taken for this run's.
  void Abandon() noexcept {
    workspace_.Discard(Name(kOutput));
    for (int i = 0; i < count_; ++i) {
      if (i == kept_) continue;
      try {
        workspace_.Replace(Name(i), {});
      } catch (const IoError&) {
        if (i >= kOutput) workspace_.Remove(Name(i));
      }
    }
  }

 private:
  static std::string Name(int i) { return std::string(kRunFiles[i]); }

  void Replace(int i, std::string_view bytes) {
    if (i != kept_) workspace_.Replace(Name(i), bytes);
  }

  Workspace& workspace_;
  const int count_;  // the map is the last
  int kept_ = -1;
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
               FixedFiles& files, HeldBytes& tokens, std::string& source_name) {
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
  HeldBytes tokens;
  try {
    files.CheckNames();
    try {
      RunPasses(workspace, console, options, files, tokens, source_name);
    } catch (const Diagnostic&) {
      files.Finish(tokens.view());
      throw;
    }
    files.Finish(tokens.view());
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
