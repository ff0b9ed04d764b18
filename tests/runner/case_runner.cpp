// Runs one case directory through the real binaries and compares what the
// runs leave with the case's expected files. Each case is its own CTest test.
//
// A case directory holds the program and what is expected of it:
//   source.pas     the program, typed at the prompt as "source.pas"
//   typed          optional: the exact line typed instead (it may name another .pas)
//   example        instead of source.pas: the name of a program in examples/
//                  (the case uses it from there, no copy)
//   only           optional: "console" or "dos" to compile with one build only
// the compile, with both builds (absent files are not compared):
//   Exit.txt, ExitAsm.asm   the files it writes
//   console        what it prints
//   exit_code      its exit code
//   and Error.lst must be left empty.
// the run, for a case with one of these: the output (compiled by the
// console build) assembled by dosasm and run by dosrun:
//   keys           optional: the keys typed while it runs (a line end is Enter)
//   args           optional: more dosrun options, separated by blanks
//   output         its standard output, carriage returns removed
//   screen         the final text screen (dosrun --screen)
//   pixels         the coloured pixels, "x y colour" (dosrun --pixels)
//   digest         FNV-1a 64-bit hash of that pixel list, 16 hex digits
//   run_exit_code  dosrun's exit code (0 when absent)
// With --dosasm, every output of a compile that ends with exit code 0 must
// assemble. With UPDATE_GOLDEN=1 in the environment the runner writes the
// compile's expected files from what the console build produced (the DOS
// build's for "only dos" cases). What the runs produced stays in the work
// directory for a look.
//
// usage: case_runner --case DIR --examples DIR --work DIR --compiler PATH
//                    --compiler-dos PATH [--dosasm PATH] [--dosrun PATH]
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_process.h"
#include "tests/support/whole_file.h"

namespace fs = std::filesystem;

namespace {

using tc::test_support::ReadFile;
using tc::test_support::RunProcess;
using tc::test_support::WriteFile;

std::map<std::string, fs::path> options;
int failures = 0;

void Fail(const std::string& message) {
  std::fprintf(stderr, "FAIL: %s\n", message.c_str());
  ++failures;
}

std::string Trimmed(const std::string& text) {
  const auto begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return "";
  return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}

// The first byte where two texts differ, its line and the text around it.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  std::size_t i = 0;
  while (i < expected.size() && i < actual.size() && expected[i] == actual[i]) ++i;
  const auto line = 1 + std::count(expected.begin(), expected.begin() + static_cast<long>(i), '\n');
  auto around = [i](const std::string& s) { return s.substr(i < 40 ? 0 : i - 40, 80); };
  std::ostringstream out;
  out << "first difference at byte " << i << " (line " << line << "), sizes " << expected.size()
      << " and " << actual.size() << "\n  expected: ..." << around(expected)
      << "...\n  actual:   ..." << around(actual) << "...";
  return out.str();
}

void Compare(const std::string& what, const std::optional<std::string>& expected,
             const std::string& actual, const fs::path& actual_file) {
  if (!expected || *expected == actual) return;
  Fail(what + " differs, " + FirstDifference(*expected, actual) + "\n  the actual bytes are in " +
       actual_file.string());
}

std::uint64_t Fnv1a64(const std::string& text) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 0x100000001b3ull;
  }
  return hash;
}

// The case's program: its file name and bytes, or nothing when it has none.
struct Program {
  std::string name;
  std::string bytes;
};

std::vector<Program> ProgramsOf(const fs::path& case_dir) {
  std::vector<Program> programs;
  if (auto example = ReadFile(case_dir / "example")) {
    const fs::path path = options["--examples"] / Trimmed(*example);
    if (auto bytes = ReadFile(path)) {
      programs.push_back({"source.pas", *bytes});
    } else {
      Fail("no example program " + path.string());
    }
    return programs;
  }
  for (const auto& entry : fs::directory_iterator(case_dir)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() == ".pas") programs.push_back({name, *ReadFile(entry.path())});
  }
  return programs;
}

// One compilation in a fresh directory: its exit code and where it ran.
struct Compile {
  fs::path dir;
  int exit_code = 0;
};

Compile CompileWith(const fs::path& case_dir, const std::string& build) {
  Compile run;
  run.dir = options["--work"] / build;
  std::error_code ignored;
  fs::remove_all(run.dir, ignored);
  fs::create_directories(run.dir);
  for (const Program& program : ProgramsOf(case_dir))
    WriteFile(run.dir / program.name, program.bytes);
  WriteFile(run.dir / "typed.in", ReadFile(case_dir / "typed").value_or("source.pas\n"));
  const fs::path compiler = options[build == "dos" ? "--compiler-dos" : "--compiler"];
  run.exit_code = RunProcess({fs::absolute(compiler).string()}, run.dir, run.dir / "typed.in",
                             run.dir / "console.out", run.dir / "errors.out");
  return run;
}

void UpdateExpected(const fs::path& case_dir, const Compile& run) {
  for (const char* name : {"Exit.txt", "ExitAsm.asm"}) {
    WriteFile(case_dir / name, ReadFile(run.dir / name).value_or(""));
  }
  WriteFile(case_dir / "console", ReadFile(run.dir / "console.out").value_or(""));
  WriteFile(case_dir / "exit_code", std::to_string(run.exit_code) + "\n");
}

void CheckCompile(const fs::path& case_dir, const Compile& run, const std::string& build) {
  const std::string where = "(" + build + " build) ";
  if (auto expected = ReadFile(case_dir / "exit_code")) {
    if (std::stoi(Trimmed(*expected)) != run.exit_code) {
      Fail(where + "exit code " + std::to_string(run.exit_code) + ", expected " +
           Trimmed(*expected) + "; its console:\n" +
           ReadFile(run.dir / "console.out").value_or(""));
    }
  }
  for (const char* name : {"Exit.txt", "ExitAsm.asm"}) {
    Compare(where + name, ReadFile(case_dir / name), ReadFile(run.dir / name).value_or("<missing>"),
            run.dir / name);
  }
  Compare(where + "console", ReadFile(case_dir / "console"),
          ReadFile(run.dir / "console.out").value_or(""), run.dir / "console.out");
  if (ReadFile(run.dir / "Error.lst").value_or("<missing>") != "") {
    Fail(where + "Error.lst must exist and be empty");
  }
}

// Assembles the output of a compile that succeeded; false when it does not assemble.
bool Assemble(const Compile& run) {
  const int code =
      RunProcess({fs::absolute(options["--dosasm"]).string(), "ExitAsm.asm", "-o", "prog.exe"},
                 run.dir, "/dev/null", run.dir / "dosasm.out", run.dir / "dosasm.err");
  if (code == 0) return true;
  Fail("the output does not assemble:\n" + ReadFile(run.dir / "dosasm.out").value_or("") +
       ReadFile(run.dir / "dosasm.err").value_or(""));
  return false;
}

bool Runs(const fs::path& case_dir) {
  for (const char* name : {"output", "screen", "pixels", "digest", "run_exit_code"}) {
    if (fs::exists(case_dir / name)) return true;
  }
  return false;
}

void CheckRun(const fs::path& case_dir, const Compile& compiled) {
  const fs::path& dir = compiled.dir;
  std::vector<std::string> run = {fs::absolute(options["--dosrun"]).string(), "prog.exe",
                                  "--screen=screen.txt", "--pixels", "pixels.txt"};
  if (auto args = ReadFile(case_dir / "args")) {
    std::istringstream words(*args);
    for (std::string word; words >> word;) run.push_back(word);
  }
  const fs::path keys =
      fs::exists(case_dir / "keys") ? fs::absolute(case_dir / "keys") : "/dev/null";
  const int status = RunProcess(run, dir, keys, dir / "run.out", dir / "run.err");
  const std::string expected_status = Trimmed(ReadFile(case_dir / "run_exit_code").value_or("0"));
  if (std::to_string(status) != expected_status) {
    Fail("dosrun exit code " + std::to_string(status) + ", expected " + expected_status +
         "; it said: " + Trimmed(ReadFile(dir / "run.err").value_or("")));
  }
  std::string output = ReadFile(dir / "run.out").value_or("");
  output.erase(std::remove(output.begin(), output.end(), '\r'), output.end());
  Compare("standard output", ReadFile(case_dir / "output"), output, dir / "run.out");
  Compare("text screen", ReadFile(case_dir / "screen"), ReadFile(dir / "screen.txt").value_or(""),
          dir / "screen.txt");
  const std::string pixels = ReadFile(dir / "pixels.txt").value_or("");
  Compare("pixel list", ReadFile(case_dir / "pixels"), pixels, dir / "pixels.txt");
  if (auto expected = ReadFile(case_dir / "digest")) {
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016" PRIx64, Fnv1a64(pixels));
    if (Trimmed(*expected) != digest) {
      Fail("pixel digest " + std::string(digest) + ", expected " + Trimmed(*expected) +
           "; the pixels are in " + (dir / "pixels.txt").string());
    }
  }
}

void RunCase(const fs::path& case_dir) {
  const std::string only = Trimmed(ReadFile(case_dir / "only").value_or(""));
  const bool update = std::getenv("UPDATE_GOLDEN") != nullptr;
  const bool runs = Runs(case_dir);
  if (runs && (options["--dosasm"].empty() || options["--dosrun"].empty())) {
    Fail("the case runs, and needs --dosasm and --dosrun");
    return;
  }
  for (const std::string build : {"console", "dos"}) {
    if (only == (build == "dos" ? "console" : "dos")) continue;
    if (update && build == "dos" && only != "dos") continue;
    const Compile compiled = CompileWith(case_dir, build);
    if (update) UpdateExpected(case_dir, compiled);
    CheckCompile(case_dir, compiled, build);
    if (build != "console" || compiled.exit_code != 0 || options["--dosasm"].empty()) continue;
    if (Assemble(compiled) && runs) CheckRun(case_dir, compiled);
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
  for (const char* required : {"--case", "--examples", "--work", "--compiler", "--compiler-dos"}) {
    if (options[required].empty()) {
      std::fprintf(stderr,
                   "usage: case_runner --case DIR --examples DIR --work DIR --compiler PATH "
                   "--compiler-dos PATH [--dosasm PATH] [--dosrun PATH]\n");
      return 2;
    }
  }
  options["--work"] = fs::absolute(options["--work"]);
  RunCase(options["--case"]);
  if (failures == 0) std::printf("ok: %s\n", options["--case"].c_str());
  return failures == 0 ? 0 : 1;
}
