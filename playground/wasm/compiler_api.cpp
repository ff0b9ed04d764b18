// The compiler as a WebAssembly module: one in-memory compilation per call,
// its results kept until the next call and read by the page through the
// getters below. Built once per width, like the native executables.
#include <cstdint>
#include <string>
#include <vector>

#include "driver/compilation.h"

namespace {

enum Result : int {
  kConsole = 0,  // what the compiler wrote on its console
  kErrors,       // what it wrote on standard error
  kTokens,       // Exit.txt
  kAssembly,     // ExitAsm.asm
  kListing,      // Error.lst
  kPlace,        // where the diagnostic was raised, as JSON (DiagnosticPlaceJson)
  kResultCount
};

std::string results[kResultCount];
// Pairs of (source line, byte offset in ExitAsm.asm), one per line mark.
std::vector<std::uint32_t> marks;

std::string TakeFile(tc::Workspace& workspace, const char* name) {
  auto found = workspace.files().find(name);
  return found == workspace.files().end() ? std::string() : std::move(found->second);
}

}  // namespace

extern "C" {

// Compiles "source" (CP866 bytes) stored as the file "name" with "typed" as
// the line typed at the prompt; a negative size stores no file at all. With
// "checked" non-zero the program is generated with its run-time checks
// (compiler --checked). Returns the compiler's exit code.
int tc_compile(const char* name, const char* source, int size, const char* typed, int checked) {
  tc::Workspace workspace = tc::Workspace::InMemory();
  if (size >= 0) workspace.files()[name] = std::string(source, static_cast<std::size_t>(size));
  tc::MemoryConsole console(typed);
  tc::LineMarks line_marks;
  tc::DiagnosticPlace place;
  tc::CompilerOptions options;
  options.line_marks = &line_marks;
  options.diagnostic_place = &place;
  options.checked = checked != 0;
  int exit_code = tc::RunCompiler(workspace, console, options);
  results[kPlace] = tc::DiagnosticPlaceJson(place, exit_code);
  results[kConsole] = console.output();
  results[kErrors] = console.errors();
  results[kTokens] = TakeFile(workspace, "Exit.txt");
  results[kAssembly] = TakeFile(workspace, "ExitAsm.asm");
  results[kListing] = TakeFile(workspace, "Error.lst");
  marks.clear();
  for (const tc::LineMark& mark : line_marks) {
    marks.push_back(static_cast<std::uint32_t>(mark.line));
    marks.push_back(static_cast<std::uint32_t>(mark.position));
  }
  return exit_code;
}

const char* tc_result_data(int which) { return results[which].data(); }
int tc_result_size(int which) { return static_cast<int>(results[which].size()); }
const std::uint32_t* tc_marks_data() { return marks.data(); }
int tc_marks_count() { return static_cast<int>(marks.size() / 2); }

}  // extern "C"
