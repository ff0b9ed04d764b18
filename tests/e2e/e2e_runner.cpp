// Runs one end-to-end case: compiles the case's program with `compiler`,
// assembles ExitAsm.asm with `dosasm` and runs the executable with `dosrun`,
// then compares what the run left with the case's expected files.
//
// A case is a directory holding:
//   prog.pas         the program
//   keys             optional: the keys typed while it runs (a line end is Enter)
//   args             optional: more dosrun options, separated by blanks
//   expected.out     optional: its standard output; carriage returns are
//                    removed from the actual output before the comparison
//   expected.screen  optional: the final text screen (dosrun --screen)
//   expected.pixels  optional: the coloured pixels, "x y colour" (dosrun --pixels)
//   expected.digest  optional: FNV-1a 64-bit hash of that pixel list, 16 hex digits
//   expected.exit    optional: dosrun's exit code (default 0)
// At least one expected.* file must be there. What the run produced stays in
// the work directory (run.out, screen.txt, pixels.txt, run.err) for a look.
//
// usage: e2e_runner --case DIR --work DIR --compiler PATH --dosasm PATH --dosrun PATH
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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

std::string WithoutCarriageReturns(std::string text) {
  std::erase(text, '\r');
  return text;
}

uint64_t Fnv1a64(const std::string& text) {
  uint64_t hash = 0xcbf29ce484222325ull;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 0x100000001b3ull;
  }
  return hash;
}

std::string Trim(std::string text) {
  const auto begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return "";
  const auto end = text.find_last_not_of(" \t\r\n");
  return text.substr(begin, end - begin + 1);
}

// The first line where the two texts differ, with both versions of it.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  std::istringstream e(expected);
  std::istringstream a(actual);
  std::string el;
  std::string al;
  for (int line = 1;; ++line) {
    const bool he = static_cast<bool>(std::getline(e, el));
    const bool ha = static_cast<bool>(std::getline(a, al));
    if (!he && !ha) return "the texts differ only in their last line end";
    if (!he || !ha || el != al) {
      return "line " + std::to_string(line) + ": expected " +
             (he ? "\"" + el + "\"" : std::string("no more lines")) + ", got " +
             (ha ? "\"" + al + "\"" : std::string("no more lines"));
    }
  }
}

int failures = 0;

void Fail(const std::string& message) {
  std::fprintf(stderr, "FAIL: %s\n", message.c_str());
  ++failures;
}

void Compare(const char* what, const std::optional<std::string>& expected,
             const std::string& actual, const fs::path& actual_file) {
  if (!expected || *expected == actual) return;
  Fail(std::string(what) + " differs (" + FirstDifference(*expected, actual) +
       "); the actual text is in " + actual_file.string());
}

}  // namespace

int main(int argc, char** argv) {
  fs::path case_dir, work, compiler, dosasm, dosrun;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const fs::path value = argv[i + 1];
    if (name == "--case")
      case_dir = value;
    else if (name == "--work")
      work = value;
    else if (name == "--compiler")
      compiler = value;
    else if (name == "--dosasm")
      dosasm = value;
    else if (name == "--dosrun")
      dosrun = value;
  }
  if (case_dir.empty() || work.empty() || compiler.empty() || dosasm.empty() || dosrun.empty()) {
    std::fprintf(stderr,
                 "usage: e2e_runner --case DIR --work DIR --compiler PATH --dosasm PATH "
                 "--dosrun PATH\n");
    return 2;
  }
  const auto source = ReadFile(case_dir / "prog.pas");
  if (!source) {
    std::fprintf(stderr, "FAIL: %s has no prog.pas\n", case_dir.c_str());
    return 1;
  }
  const auto expected_out = ReadFile(case_dir / "expected.out");
  const auto expected_screen = ReadFile(case_dir / "expected.screen");
  const auto expected_pixels = ReadFile(case_dir / "expected.pixels");
  const auto expected_digest = ReadFile(case_dir / "expected.digest");
  const auto expected_exit = ReadFile(case_dir / "expected.exit");
  if (!expected_out && !expected_screen && !expected_pixels && !expected_digest && !expected_exit) {
    std::fprintf(stderr, "FAIL: %s has no expected.* file\n", case_dir.c_str());
    return 1;
  }

  std::error_code ec;
  fs::remove_all(work, ec);
  fs::create_directories(work);
  work = fs::absolute(work);
  WriteFile(work / "prog.pas", *source);
  WriteFile(work / "typed", "prog.pas\n");
  const fs::path null_input = "/dev/null";

  const int compiled = RunProcess({fs::absolute(compiler).string()}, work, work / "typed",
                                  work / "compiler.out", work / "compiler.err");
  if (compiled != 0) {
    std::fprintf(stderr, "FAIL: compiler exit code %d; its console:\n%s\n", compiled,
                 ReadFile(work / "compiler.out").value_or("").c_str());
    return 1;
  }
  const int assembled = RunProcess({fs::absolute(dosasm).string(), "ExitAsm.asm", "-o", "prog.exe"},
                                   work, null_input, work / "dosasm.out", work / "dosasm.err");
  if (assembled != 0) {
    std::fprintf(stderr, "FAIL: dosasm exit code %d:\n%s%s\n", assembled,
                 ReadFile(work / "dosasm.out").value_or("").c_str(),
                 ReadFile(work / "dosasm.err").value_or("").c_str());
    return 1;
  }

  std::vector<std::string> run = {fs::absolute(dosrun).string(), "prog.exe", "--screen=screen.txt",
                                  "--pixels", "pixels.txt"};
  if (const auto args = ReadFile(case_dir / "args")) {
    std::istringstream words(*args);
    for (std::string w; words >> w;) run.push_back(w);
  }
  const fs::path keys =
      fs::exists(case_dir / "keys") ? fs::absolute(case_dir / "keys") : null_input;
  const int status = RunProcess(run, work, keys, work / "run.out", work / "run.err");
  const std::string err = ReadFile(work / "run.err").value_or("");

  const int want_status = expected_exit ? std::atoi(Trim(*expected_exit).c_str()) : 0;
  if (status != want_status) {
    Fail("dosrun exit code " + std::to_string(status) + ", expected " +
         std::to_string(want_status) + (err.empty() ? "" : "; it said: " + Trim(err)));
  }
  Compare("standard output", expected_out,
          WithoutCarriageReturns(ReadFile(work / "run.out").value_or("")), work / "run.out");
  Compare("text screen", expected_screen, ReadFile(work / "screen.txt").value_or(""),
          work / "screen.txt");
  const std::string pixels = ReadFile(work / "pixels.txt").value_or("");
  Compare("pixel list", expected_pixels, pixels, work / "pixels.txt");
  if (expected_digest) {
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016" PRIx64, Fnv1a64(pixels));
    if (Trim(*expected_digest) != digest) {
      Fail("pixel digest " + std::string(digest) + ", expected " + Trim(*expected_digest) +
           "; the pixels are in " + (work / "pixels.txt").string());
    }
  }
  if (failures == 0) std::printf("ok: %s\n", case_dir.filename().c_str());
  return failures == 0 ? 0 : 1;
}
