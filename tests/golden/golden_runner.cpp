// Runs every case directory through the real compiler binaries and compares
// the files a run leaves with the case's expected files.
//
// A case directory holds:
//   source.pas     the program (any other name: see "typed")
//   typed          optional: the exact line typed at the prompt (default "source.pas")
//   Exit.txt, ExitAsm.asm, console, exit_code
//                  the expected bytes; a file that is absent is not compared
//   only           optional: "console" or "dos" to run with one build only
//   Error.lst must be empty after every run.
// With UPDATE_GOLDEN=1 in the environment the runner writes what the console
// build produced (the DOS build's for "only dos" cases) as the expected files.
// With --dosasm, every case that ends with exit code 0 must also assemble.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/whole_file.h"

namespace fs = std::filesystem;

namespace {

// Turns each case directory into a GoogleTest test that runs the compiler in a fresh temporary
// directory and checks what it leaves there. main fills the global options first, because
// RegisterCases walks the case tree they name and the tests read the binary paths from them later.
// Each test passes a CaseRun from RunCompiler to the optional update, then to the comparison and,
// for the console build, to the assembler. Failed checks don't stop a test, so one run can report
// several differences.
struct Options {
  fs::path cases;
  fs::path compiler;
  fs::path compiler_dos;
  fs::path dosasm;
};
Options options;

using tc::test_support::ReadFile;
using tc::test_support::WriteFile;

// Strips only the end of the text, so "dos\r\n" becomes "dos" and a text of blanks becomes empty.
std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
    text.pop_back();
  }
  return text;
}

std::string Quoted(const fs::path& path) {
  return std::string("'").append(path.string()).append("'");
}

// A command killed by a signal gives 128 plus the signal number, as a shell reports it: signal 11
// becomes 139.
int RunShell(const std::string& command) {
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Describes the first difference between two byte strings.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  // When one string is a prefix of the other, i stops at the shorter size and the printed sizes
  // show the difference.
  std::size_t i = 0;
  while (i < expected.size() && i < actual.size() && expected[i] == actual[i]) ++i;
  std::size_t line =
      1 + static_cast<std::size_t>(std::count(
              expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(i), '\n'));
  // Shows up to 80 bytes starting 40 before the difference: i = 100 starts at byte 60. The test
  // for i < 40 keeps the unsigned subtraction from wrapping, and since i never exceeds either
  // size, substr cannot throw.
  auto around = [i](const std::string& s) {
    std::size_t from = i < 40 ? 0 : i - 40;
    return s.substr(from, 80);
  };
  std::ostringstream out;
  out << "first difference at byte " << i << " (line " << line << "), sizes " << expected.size()
      << " and " << actual.size() << "\n  expected: ..." << around(expected)
      << "...\n  actual:   ..." << around(actual) << "...";
  return out.str();
}

// The directory stays on disk after the run; GoldenCase removes it.
struct CaseRun {
  fs::path directory;
  int exit_code = 0;
};

CaseRun RunCompiler(const fs::path& case_dir, const fs::path& compiler) {
  char pattern[] = "/tmp/golden-XXXXXX";
  CaseRun run;
  run.directory = mkdtemp(pattern);
  std::string typed = ReadFile(case_dir / "typed").value_or("source.pas\n");
  for (const auto& entry : fs::directory_iterator(case_dir)) {
    std::string name = entry.path().filename().string();
    // Only sources are copied, so an expected Exit.txt or ExitAsm.asm can't pass for this run's
    // output.
    if (name.size() > 4 && name.substr(name.size() - 4) == ".pas") {
      fs::copy_file(entry.path(), run.directory / name);
    }
  }
  WriteFile(run.directory / "typed.in", typed);
  // The compiler starts after the cd, so a relative compiler path would be looked up from the run
  // directory.
  std::string command = "cd " + Quoted(run.directory) + " && " + Quoted(compiler) +
                        " < typed.in > console.out 2> errors.out";
  run.exit_code = RunShell(command);
  return run;
}

const char* kComparedFiles[] = {"Exit.txt", "ExitAsm.asm"};

// An output the run did not leave is stored as an empty file. The comparison that follows reads it
// as "<missing>", so such a case still fails while updating.
void UpdateExpected(const fs::path& case_dir, const CaseRun& run) {
  for (const char* name : kComparedFiles) {
    WriteFile(case_dir / name, ReadFile(run.directory / name).value_or(""));
  }
  WriteFile(case_dir / "console", ReadFile(run.directory / "console.out").value_or(""));
  WriteFile(case_dir / "exit_code", std::to_string(run.exit_code) + "\n");
}

void CompareWithExpected(const fs::path& case_dir, const CaseRun& run, const std::string& build) {
  std::string where = case_dir.filename().string() + " (" + build + " build)";
  if (auto expected = ReadFile(case_dir / "exit_code")) {
    EXPECT_EQ(std::stoi(Trimmed(*expected)), run.exit_code) << where << ": exit code";
  }
  for (const char* name : kComparedFiles) {
    auto expected = ReadFile(case_dir / name);
    if (!expected) continue;
    // The marker keeps a missing output distinct from an empty one.
    std::string actual = ReadFile(run.directory / name).value_or("<missing>");
    // Comparing inside EXPECT_TRUE keeps whole files out of the failure message; FirstDifference
    // runs only on failure.
    EXPECT_TRUE(*expected == actual)
        << where << ": " << name << " differs, " << FirstDifference(*expected, actual);
  }
  if (auto expected = ReadFile(case_dir / "console")) {
    std::string actual = ReadFile(run.directory / "console.out").value_or("");
    EXPECT_TRUE(*expected == actual)
        << where << ": console differs, " << FirstDifference(*expected, actual);
  }
  EXPECT_EQ(ReadFile(run.directory / "Error.lst").value_or("<missing>"), "")
      << where << ": Error.lst must exist and be empty";
}

void Assemble(const fs::path& case_dir, const CaseRun& run) {
  if (options.dosasm.empty() || run.exit_code != 0) return;
  std::string command = "cd " + Quoted(run.directory) + " && " + Quoted(options.dosasm) +
                        " ExitAsm.asm -o prog.exe > asm.out 2>&1";
  int code = RunShell(command);
  EXPECT_EQ(code, 0) << case_dir.filename() << ": the output does not assemble:\n"
                     << ReadFile(run.directory / "asm.out").value_or("");
}

class GoldenCase : public testing::Test {
 public:
  explicit GoldenCase(fs::path case_dir) : case_dir_(std::move(case_dir)) {}
  void TestBody() override {
    std::string only = Trimmed(ReadFile(case_dir_ / "only").value_or(""));
    // Being set is enough: UPDATE_GOLDEN=0 also updates.
    bool update = std::getenv("UPDATE_GOLDEN") != nullptr;
    if (only != "dos") {
      CaseRun run = RunCompiler(case_dir_, options.compiler);
      if (update) UpdateExpected(case_dir_, run);
      CompareWithExpected(case_dir_, run, "console");
      Assemble(case_dir_, run);
      // A failed case keeps its directory for inspection.
      if (!HasFailure()) fs::remove_all(run.directory);
    }
    // A plain update skips the DOS build, so it can't overwrite the console build's files; the
    // next normal run compares it against them.
    if (only != "console" && (!update || only == "dos")) {
      CaseRun run = RunCompiler(case_dir_, options.compiler_dos);
      if (update) UpdateExpected(case_dir_, run);
      CompareWithExpected(case_dir_, run, "dos");
      if (!HasFailure()) fs::remove_all(run.directory);
    }
  }

 private:
  fs::path case_dir_;
};

void RegisterCases() {
  std::vector<fs::path> cases;
  for (const auto& entry : fs::recursive_directory_iterator(options.cases)) {
    if (entry.is_directory() &&
        (fs::exists(entry.path() / "source.pas") || fs::exists(entry.path() / "typed"))) {
      cases.push_back(entry.path());
    }
  }
  // Directory iteration has no defined order; sorting makes the test order repeatable.
  std::sort(cases.begin(), cases.end());
  for (const fs::path& dir : cases) {
    std::string group = dir.parent_path().filename().string();
    std::string name = dir.filename().string();
    // The factory runs later, inside RUN_ALL_TESTS, so it captures its own copy of the path.
    // GoogleTest deletes the test object.
    testing::RegisterTest(group.c_str(), name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                          [dir]() -> testing::Test* { return new GoldenCase(dir); });
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Must come first: it removes GoogleTest's own flags from argv, leaving the flag and value pairs
  // the loop steps through.
  testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string flag = argv[i];
    if (flag == "--cases") options.cases = argv[i + 1];
    if (flag == "--compiler") options.compiler = argv[i + 1];
    if (flag == "--compiler-dos") options.compiler_dos = argv[i + 1];
    if (flag == "--dosasm") options.dosasm = argv[i + 1];
  }
  RegisterCases();
  return RUN_ALL_TESTS();
}
