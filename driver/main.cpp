// The compiler program: one compilation in the current directory, with the
// source name typed on standard input. Without arguments that is all it does;
// --help and --version only print; --diagnostic-json FILE also writes where a
// diagnostic was raised to FILE; any other argument is refused before a file
// is touched.
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "driver/compilation.h"
#include "support/disk_files.h"
#include "support/widths.h"

namespace {

constexpr const char* kVersion = "1.0";

#if defined(COMPILER_DOS_WIDTHS)
// This name opens the error messages and fills the usage and version texts, so each build reports
// itself under its own name.
constexpr const char* kProgram = "compiler-dos";
constexpr const char* kBuild =
    "the DOS build: line numbers, list positions, sizes, bounds and\n"
    "label numbers are 16-bit values and wrap as such";
#else
constexpr const char* kProgram = "compiler";
constexpr const char* kBuild = "the console build, with 32-bit counters";
#endif

// The format has four %s: three take kProgram and the last takes kBuild, so the argument order
// must follow any change to the text. The caller picks the stream: stdout for requested help,
// stderr after a refusal.
void PrintUsage(std::FILE* to) {
  std::fprintf(to,
               "usage: %s\n"
               "       %s [--checked] [--map] [--diagnostic-json FILE]\n"
               "       %s --help | --version\n"
               "Compiles one program of the teaching language into an assembly program\n"
               "for 16-bit DOS (MASM/TASM syntax); %s.\n"
               "\n"
               "It asks for the source file's name (\"Input file name\"), reads it from\n"
               "standard input, and writes three files in the current directory:\n"
               "  Error.lst      created empty\n"
               "  Exit.txt       the token file of the first pass\n"
               "  ExitAsm.asm    the assembly program, complete when the exit code is 0\n"
               "The first error in the program stops it with one line \"(line): message\",\n"
               "a Russian message in CP866 (shown as UTF-8 on a UTF-8 terminal).\n"
               "\n"
               "options:\n"
               "  -h, --help           show this text\n"
               "  --version            show the version\n"
               "  --checked            add run-time checks: every array index against the\n"
               "                       array's bounds, every divisor against zero; a failed\n"
               "                       check prints one line \"(line): message\" naming the\n"
               "                       array, the index and the bounds (or the division by\n"
               "                       zero) and ends the program with exit code 201 (index)\n"
               "                       or 200 (division)\n"
               "  --map                also write ExitAsm.map: where each source line's code\n"
               "                       starts in CodeSg, and each variable's name, type,\n"
               "                       offset in DataSg and size (for dosrun --trace)\n"
               "  --diagnostic-json FILE\n"
               "                       also write FILE, one JSON object: the exit code and,\n"
               "                       after a diagnostic, its code, its line and the line,\n"
               "                       column and text of the token found there and of the\n"
               "                       one before it (for scripts/run and other tools; the\n"
               "                       console line stays the same)\n"
               "\n"
               "exit code: 0 compiled, 1 an error in the program,\n"
               "  2 a file operation failed or a bad command line\n"
               "\n"
               "The language, its statements, its traps and all 33 messages explained:\n"
               "docs/LANGUAGE.md. To compile, assemble and run at once: scripts/run PROG.pas\n",
               kProgram, kProgram, kProgram, kBuild);
}

// The same number the usage text gives for a failed file operation; a caller tells the two apart
// by the message on stderr.
constexpr int kUsageExit = 2;

// Whether "name" may be replaced by the place file: absent, a regular file or
// a symbolic link (replaced itself; its target is untouched), never a
// directory, a device or a pipe. A name that cannot be looked at is left to
// the write to refuse.
bool IsReplaceable(const char* name) {
  try {
    return tc::KindOfEntry(name) != tc::EntryKind::kOther;
  } catch (const tc::IoError&) {
    return true;
  }
}

// Keeps the place file off the names in kRunFiles. HandleArguments asks this before the
// compilation starts.
bool IsRunFile(const char* name) {
  return std::find(std::begin(tc::kRunFiles), std::end(tc::kRunFiles), name) !=
         std::end(tc::kRunFiles);
}

// What the command line asks of the compilation.
struct Arguments {
  // Points into argv, which lasts as long as main, so nothing is copied or freed. Null means that
  // no place file was asked for.
  const char* place_file = nullptr;  // --diagnostic-json FILE
  bool checked = false;              // --checked
  bool map = false;                  // --map
};

// Returns the exit code rather than ending the process, so that HandleArguments can pass it
// straight on to main.
int Refuse(const char* argument) {
  std::fprintf(stderr, "%s: unexpected argument \"%s\" (the source name is typed at the prompt)\n",
               kProgram, argument);
  PrintUsage(stderr);
  return kUsageExit;
}

// The exit code when the arguments decide the run alone, or -1 to compile
// as "arguments" says.
int HandleArguments(int argc, char** argv, Arguments& arguments) {
  const std::string_view first = argc > 1 ? argv[1] : "";
  const bool help = first == "--help" || first == "-h";
  // Help and version must stand alone: "--help --map" is refused at "--map". Only the first
  // argument is tested here, so "--map --help" reaches the loop below and is refused there at
  // "--help".
  if ((help || first == "--version") && argc > 2) return Refuse(argv[2]);
  if (help) {
    PrintUsage(stdout);
    return tc::kExitSuccess;
  }
  if (first == "--version") {
    std::printf("%s %s\n", kProgram, kVersion);
    return tc::kExitSuccess;
  }
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // The second test makes a repeated option fall through to the last branch: in "--checked
    // --checked" the second one is refused as unexpected.
    if (argument == "--checked" && !arguments.checked) {
      arguments.checked = true;
    } else if (argument == "--map" && !arguments.map) {
      arguments.map = true;
    } else if (argument == "--diagnostic-json" && i + 1 == argc) {
      // Being the last argument is tested before the branch that steps to the next one, so that
      // branch always has a name to read.
      std::fprintf(stderr, "%s: --diagnostic-json needs the name of the file to write\n", kProgram);
      PrintUsage(stderr);
      return kUsageExit;
    } else if (argument == "--diagnostic-json" && arguments.place_file == nullptr) {
      // Stepping i here consumes the name, so the loop does not examine it as an option: in
      // "--diagnostic-json --map" the file is called "--map".
      const char* name = argv[++i];
      // The tests run from left to right, and the file system is consulted only for a name that
      // passed the first two. A refusal here names the file and leaves out the usage text.
      if (name[0] == '\0' || IsRunFile(name) || !IsReplaceable(name)) {
        std::fprintf(stderr, "%s: --diagnostic-json cannot write \"%s\"\n", kProgram, name);
        return kUsageExit;
      }
      arguments.place_file = name;
    } else {
      return Refuse(argv[i]);
    }
  }
  // No exit code returned above is negative, so main can take any value from 0 up as final. By now
  // "arguments" holds every option given.
  return -1;
}

// Compares device and inode instead of spelling, so "a.pas", "./a.pas" and a link to it count as
// one file. If either name cannot be examined, for example a place file that does not exist yet,
// the answer is false.
bool IsSameFile(const char* a, const std::string& b) {
  struct stat first;
  struct stat second;
  return !b.empty() && stat(a, &first) == 0 && stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  // Help, version and a refused command line end here, before the workspace is set up or a source
  // name is read.
  if (int code = HandleArguments(argc, argv, arguments); code >= 0) return code;
  const char* place_file = arguments.place_file;
  tc::Workspace workspace = tc::Workspace::CurrentDirectory();
  tc::StandardConsole console;
  tc::DiagnosticPlace place;
  tc::CompilerOptions options;
  // Passing the address is the request for the extra scan. The options keep a pointer to this
  // local, so it has to outlive the RunCompiler call.
  if (place_file != nullptr) options.diagnostic_place = &place;
  options.checked = arguments.checked;
  options.map = arguments.map;
  int code = tc::RunCompiler(workspace, console, options);
  // The messages below go to stderr; flushing first keeps them after the compiler's own console
  // text.
  std::fflush(stdout);
  if (place_file == nullptr) return code;
  // The source name is known only once it has been typed, so this test cannot sit with the other
  // checks on the file name. Without it, replacing the place file could destroy the program just
  // compiled.
  if (IsSameFile(place_file, place.source_name)) {
    std::fprintf(stderr, "%s: I/O error: \"%s\" is the source; nothing written there\n", kProgram,
                 place_file);
    return tc::kExitIoError;
  }
  try {
    // The object records the compilation's own exit code and is written after a success too. If
    // writing fails, the process reports the I/O error instead: a program with a diagnostic then
    // ends with kExitIoError, not 1.
    const std::string json = tc::DiagnosticPlaceJson(place, code);
    tc::ReplaceFile(place_file, json.data(), json.size());  // written beside it, then renamed
  } catch (const tc::IoError&) {
    std::fprintf(stderr, "%s: I/O error: cannot write \"%s\"\n", kProgram, place_file);
    return tc::kExitIoError;
  }
  return code;
}
