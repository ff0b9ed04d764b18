// The compiler program: one compilation in the current directory, with the
// source name typed on standard input. Without arguments that is all it does;
// --help and --version only print, and any other argument is refused before
// a file is touched.
#include <cstdio>
#include <cstring>

#include "driver/compilation.h"
#include "support/widths.h"

namespace {

constexpr const char* kVersion = "1.0";

#if defined(COMPILER_DOS_WIDTHS)
constexpr const char* kProgram = "compiler-dos";
constexpr const char* kBuild =
    "the DOS build: line numbers, list positions, sizes, bounds and\n"
    "label numbers are 16-bit values and wrap as such";
#else
constexpr const char* kProgram = "compiler";
constexpr const char* kBuild = "the console build, with 32-bit counters";
#endif

void PrintUsage(std::FILE* to) {
  std::fprintf(to,
               "usage: %s\n"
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
               "\n"
               "exit code: 0 compiled, 1 an error in the program,\n"
               "  2 a file operation failed or a bad command line\n"
               "\n"
               "The language, its statements, its traps and all 33 messages explained:\n"
               "docs/LANGUAGE.md. To compile, assemble and run at once: scripts/run PROG.pas\n",
               kProgram, kProgram, kBuild);
}

constexpr int kUsageExit = 2;

bool IsHelp(const char* argument) {
  return std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0;
}
bool IsVersion(const char* argument) { return std::strcmp(argument, "--version") == 0; }

// The exit code when the arguments decide the run alone, or -1 to compile.
int HandleArguments(int argc, char** argv) {
  if (argc == 1) return -1;
  if (argc == 2 && IsHelp(argv[1])) {
    PrintUsage(stdout);
    return tc::kExitSuccess;
  }
  if (argc == 2 && IsVersion(argv[1])) {
    std::printf("%s %s\n", kProgram, kVersion);
    return tc::kExitSuccess;
  }
  const char* refused = IsHelp(argv[1]) || IsVersion(argv[1]) ? argv[2] : argv[1];
  std::fprintf(stderr, "%s: unexpected argument \"%s\" (the source name is typed at the prompt)\n",
               kProgram, refused);
  PrintUsage(stderr);
  return kUsageExit;
}

}  // namespace

int main(int argc, char** argv) {
  if (int code = HandleArguments(argc, argv); code >= 0) return code;
  tc::Workspace workspace = tc::Workspace::CurrentDirectory();
  tc::StandardConsole console;
  int code = tc::RunCompiler(workspace, console);
  std::fflush(stdout);
  return code;
}
