// The programs' command lines and what their console shows, run with the real
// binaries in temporary directories: --help, --version and refused arguments
// (which touch no file), and the diagnostic text on a pseudo-terminal (UTF-8
// when the locale says so) and through a pipe (the exact CP866 bytes).
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/whole_file.h"

namespace fs = std::filesystem;

namespace {

// Runs the compilers, and the DOS tools where their paths are compiled in, as child processes and
// checks exit codes, output and leftover files. A fixture gives each test its own temporary
// directory. One helper goes through the shell with the streams on files, which suits byte-exact
// checks; the other uses a pseudo-terminal, where both output streams arrive mixed. Both return
// the same outcome record. The piped helper deletes its own files before returning, so a directory
// listing taken afterwards shows what the program left.
struct Program {
  const char* name;
  const char* path;
};

// The names are compared with the program's own usage and version text, so they must match what it
// prints.
const Program kCompilers[] = {{"compiler", CONSOLE_COMPILER},
                              {"compiler-dos", CONSOLE_COMPILER_DOS}};

// "ОШИБКА ФАЙЛ НЕ НАЙДЕН", diagnostic 1.
const std::string kFileNotFoundUtf8 = "ОШИБКА ФАЙЛ НЕ НАЙДЕН";
const std::string kFileNotFoundCp866 =
    "\x8e\x98\x88\x81\x8a\x80 \x94\x80\x89\x8b \x8d\x85 \x8d\x80\x89\x84\x85\x8d";

struct Outcome {
  // Stays -1 when no normal exit was seen; a real exit code is 0 to 255, so the two can't be
  // confused.
  int exit_code = -1;
  std::string out;
  std::string err;
};

class ConsoleTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so this has to be a writable array, not a
    // pointer to a literal.
    char pattern[] = "/tmp/console-test-XXXXXX";
    dir_ = mkdtemp(pattern);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs a program with its standard streams on files, "typed" on its input.
  Outcome RunPiped(const std::string& program, const std::string& arguments,
                   const std::string& typed = "") {
    tc::test_support::WriteFile(dir_ / "typed.in", typed);
    // The arguments are left unquoted so that the shell splits them: "--help extra" arrives as two
    // arguments and an empty string as none. Because of the cd, a relative program path would be
    // looked up from the temporary directory.
    std::string command = "cd '" + dir_.string() + "' && '" + program + "' " + arguments +
                          " < typed.in > run.out 2> run.err";
    int status = std::system(command.c_str());
    Outcome run;
    // system() returns a wait status, not the exit code: on Linux, exit code 2 comes back as 512.
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = tc::test_support::ReadFileOrEmpty(dir_ / "run.out");
    run.err = tc::test_support::ReadFileOrEmpty(dir_ / "run.err");
    for (const char* name : {"typed.in", "run.out", "run.err"}) fs::remove(dir_ / name);
    return run;
  }

  // Runs a program on a pseudo-terminal with LC_ALL set to "locale",
  // types the line, and collects everything the terminal receives.
  Outcome RunOnTerminal(const std::string& program, const char* locale, const std::string& typed) {
    int master = -1;
    // The child's three standard streams are all the terminal, so its error text lands in "out"
    // and "err" stays empty.
    pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
    if (child == 0) {
      // The child must leave through _exit, or it would carry on as a second copy of the test run.
      // 126 and 127 then show up as the exit code.
      if (chdir(dir_.c_str()) != 0) _exit(126);
      setenv("LC_ALL", locale, 1);
      execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    Outcome run;
    if (child < 0) return run;
    // A terminal in its default line mode hands input over once the line end arrives.
    std::string line = typed + "\n";
    if (write(master, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return run;
    char buffer[4096];
    while (true) {
      pollfd ready{master, POLLIN, 0};
      // The 20 seconds restart with each wait, so they limit a silence, not the whole run.
      if (poll(&ready, 1, 20000) <= 0) break;  // a hang ends the reading
      ssize_t got = read(master, buffer, sizeof buffer);
      if (got <= 0) break;  // EIO once the program has ended
      run.out.append(buffer, static_cast<std::size_t>(got));
    }
    // Closing comes before waiting: the hang-up signal ends, by default, a program that is still
    // running, which would otherwise block waitpid. Such a run reports -1.
    close(master);
    int status = 0;
    waitpid(child, &status, 0);
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
  }

  // The directory order is unspecified, so comparing with a list is dependable for at most one
  // name.
  std::vector<std::string> FilesLeft() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  fs::path dir_;
};

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(ConsoleTest, HelpPrintsTheUsageAndTouchesNoFile) {
  for (const Program& program : kCompilers) {
    for (const char* option : {"--help", "-h"}) {
      Outcome run = RunPiped(program.path, option);
      EXPECT_EQ(run.exit_code, 0) << program.name << " " << option;
      // The line end after the name keeps "usage: compiler-dos" from passing for "compiler".
      EXPECT_TRUE(Contains(run.out, std::string("usage: ") + program.name + "\n")) << run.out;
      for (const char* part : {"Input file name", "Error.lst", "Exit.txt", "ExitAsm.asm",
                               "exit code", "docs/LANGUAGE.md"}) {
        EXPECT_TRUE(Contains(run.out, part)) << program.name << " lacks " << part;
      }
      EXPECT_EQ(run.err, "");
      EXPECT_TRUE(FilesLeft().empty());
    }
  }
}

TEST_F(ConsoleTest, VersionPrintsTheProgramAndItsVersion) {
  for (const Program& program : kCompilers) {
    Outcome run = RunPiped(program.path, "--version");
    EXPECT_EQ(run.exit_code, 0);
    // rfind from position 0 can match only at the start. The blank after the name tells "compiler"
    // from "compiler-dos".
    EXPECT_EQ(run.out.rfind(std::string(program.name) + " ", 0), 0u) << run.out;
    EXPECT_TRUE(FilesLeft().empty());
  }
}

TEST_F(ConsoleTest, AnyOtherArgumentIsRefusedBeforeAFileIsTouched) {
  // The file exists and its name is also typed, so a program that ignored its arguments could go
  // on to compile it and leave output behind.
  tc::test_support::WriteFile(dir_ / "prog.pas", "BEGIN END.");
  for (const Program& program : kCompilers) {
    for (const char* arguments : {"prog.pas", "--bogus", "-", "--help extra", "--version --help"}) {
      Outcome run = RunPiped(program.path, arguments, "prog.pas");
      EXPECT_EQ(run.exit_code, 2) << program.name << " " << arguments;
      EXPECT_EQ(run.out, "") << arguments;
      EXPECT_TRUE(Contains(run.err, std::string("usage: ") + program.name)) << run.err;
      EXPECT_EQ(FilesLeft(), std::vector<std::string>{"prog.pas"}) << arguments;
    }
  }
}

TEST_F(ConsoleTest, WithoutArgumentsThePipedConsoleIsTheExactBytes) {
  for (const Program& program : kCompilers) {
    Outcome run = RunPiped(program.path, "", "missing.pas");
    EXPECT_EQ(run.exit_code, 1);
    // Full equality works here because no terminal echoes the typed name or rewrites line ends.
    EXPECT_EQ(run.out, "Input file name\r\n(0): " + kFileNotFoundCp866 + "\r\n");
  }
}

TEST_F(ConsoleTest, AUtf8TerminalShowsTheMessageAsUtf8) {
  if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) GTEST_SKIP() << "no C.UTF-8 locale";
  // The call above was a probe that also switched this process's locale, so it is set back; the
  // child gets its locale through LC_ALL.
  std::setlocale(LC_CTYPE, "C");
  for (const Program& program : kCompilers) {
    Outcome run = RunOnTerminal(program.path, "C.UTF-8", "missing.pas");
    EXPECT_EQ(run.exit_code, 1);
    // A search, not equality, since the terminal also echoes the typed line into the output.
    EXPECT_TRUE(Contains(run.out, "(0): " + kFileNotFoundUtf8)) << run.out;
    EXPECT_FALSE(Contains(run.out, kFileNotFoundCp866));
  }
}

TEST_F(ConsoleTest, ATerminalOfAnotherCharacterSetGetsTheCp866Bytes) {
  Outcome run = RunOnTerminal(CONSOLE_COMPILER, "C", "missing.pas");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_TRUE(Contains(run.out, "(0): " + kFileNotFoundCp866)) << run.out;
}

#if defined(CONSOLE_DOSRUN)
TEST_F(ConsoleTest, DosrunHelpAgreesInStyle) {
  Outcome run = RunPiped(CONSOLE_DOSRUN, "--help");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out.rfind("usage: dosrun ", 0), 0u) << run.out;
  EXPECT_TRUE(Contains(run.out, "exit code"));
  Outcome refused = RunPiped(CONSOLE_DOSRUN, "--bogus");
  EXPECT_EQ(refused.exit_code, 2);
  EXPECT_TRUE(Contains(refused.err, "usage: dosrun ")) << refused.err;
  Outcome version = RunPiped(CONSOLE_DOSRUN, "--version");
  EXPECT_EQ(version.exit_code, 0);
  // The version is compared in full, so a new version number needs a change here too.
  EXPECT_EQ(version.out, "dosrun 1.0\n");
}
#endif

#if defined(CONSOLE_DOSASM)
TEST_F(ConsoleTest, DosasmHelpAgreesInStyle) {
  Outcome run = RunPiped(CONSOLE_DOSASM, "--help");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out.rfind("usage: dosasm ", 0), 0u) << run.out;
  EXPECT_TRUE(Contains(run.out, "exit code"));
  EXPECT_EQ(RunPiped(CONSOLE_DOSASM, "--bogus").exit_code, 2);
  Outcome version = RunPiped(CONSOLE_DOSASM, "--version");
  EXPECT_EQ(version.exit_code, 0);
  EXPECT_EQ(version.out, "dosasm 1.0\n");
}
#endif

}  // namespace
