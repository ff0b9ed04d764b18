// Hostile inputs, run end to end: the real `compiler` and `compiler-dos`
// binaries, each in a fresh temporary directory, with the file name typed on
// standard input. Whatever the input, a run must end in one of three ways:
//   success:    exit code 0 and a complete "ExitAsm.asm" (last bytes "end Begin");
//   diagnostic: exit code 1 and exactly one report line after the prompt;
//   I/O error:  a non-zero exit code other than 1, an "I/O error" message on
//               standard error and no report line.
// Never a signal, never a hang. Each case names the outcome (and, where the
// input decides it, the diagnostic code) it must end in.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/file_snapshot.h"
#include "tests/support/whole_file.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrompt = "Input file name\r\n";
constexpr const char* kEndDirective = "end Begin";
// Far above any honest run, also in a sanitizer build; reaching it is a hang.
constexpr auto kRunLimit = std::chrono::seconds(240);
// For the cases that do next to nothing when all is well (a named pipe, a
// device, a file that must be kept): a run still going after this hangs.
constexpr auto kQuickLimit = std::chrono::seconds(10);
#if defined(__SANITIZE_ADDRESS__)
// The sanitizers reserve terabytes of address space: no memory bound there.
constexpr bool kMemoryBounds = false;
#else
constexpr bool kMemoryBounds = true;
#endif
constexpr uid_t kNobody = 65534;

using tc::test_support::Snapshot;
using tc::test_support::TemporaryFilesLeft;
using tc::test_support::WriteFile;
// The bytes of a regular file, empty when it cannot be read or is something
// else (a named pipe is never opened: that would wait for a writer).
std::string ReadFile(const fs::path& path) {
  std::error_code ignored;
  if (!fs::is_regular_file(path, ignored)) return {};
  return tc::test_support::ReadFileOrEmpty(path);
}

// Texts of the diagnostics this file checks by code, in CP866.
std::string Message(int code) {
  switch (code) {
    case 1:  // ОШИБКА ФАЙЛ НЕ НАЙДЕН
      return "\x8e\x98\x88\x81\x8a\x80 \x94\x80\x89\x8b \x8d\x85 \x8d\x80\x89\x84\x85\x8d";
    case 2:  // ДЛИННЫЙ ИДЕНТИФИКАТОР
      return "\x84\x8b\x88\x8d\x8d\x9b\x89 \x88\x84\x85\x8d\x92\x88\x94\x88\x8a\x80\x92\x8e\x90";
    case 3:  // ОТСУТСТВУЕТ BEGIN
      return "\x8e\x92\x91\x93\x92\x91\x92\x82\x93\x85\x92 BEGIN";
    case 9:  // НЕИЗВЕСТНЫЙ СИМВОЛ
      return "\x8d\x85\x88\x87\x82\x85\x91\x92\x8d\x9b\x89 \x91\x88\x8c\x82\x8e\x8b";
    case 16:  // ОПЕРАЦИЯ ЗАПИСАНА НЕВЕРНО
      return "\x8e\x8f\x85\x90\x80\x96\x88\x9f \x87\x80\x8f\x88\x91\x80\x8d\x80 "
             "\x8d\x85\x82\x85\x90\x8d\x8e";
    case 17:  // ОТСУТСТВУЕТ ЗНАК }
      return "\x8e\x92\x91\x93\x92\x91\x92\x82\x93\x85\x92 \x87\x8d\x80\x8a }";
    case 27:  // ИНДЕКС ВЫХОДИТ ЗА УСТАНОВЛЕННЫЕ ПРЕДЕЛЫ (with its blank)
      return "\x88\x8d\x84\x85\x8a\x91 \x82\x9b\x95\x8e\x84\x88\x92 \x87\x80 "
             "\x93\x91\x92\x80\x8d\x8e\x82\x8b\x85\x8d\x8d\x9b\x85 \x8f\x90\x85\x84\x85\x8b\x9b ";
    case 32:  // НЕИЗВЕСТНАЯ ПЕРЕМЕННАЯ
      return "\x8d\x85\x88\x87\x82\x85\x91\x92\x8d\x80\x9f "
             "\x8f\x85\x90\x85\x8c\x85\x8d\x8d\x80\x9f";
    default:
      return {};
  }
}

// kSuccessOrDiagnostic: for inputs whose result the tool leaves open
// (more names than the declaration pass numbers), one of the first two.
enum class Kind { kSuccess, kDiagnostic, kIoError, kSuccessOrDiagnostic };

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::kSuccess:
      return "success";
    case Kind::kDiagnostic:
      return "one diagnostic";
    case Kind::kIoError:
      return "an I/O error";
    case Kind::kSuccessOrDiagnostic:
      return "success or one diagnostic";
  }
  return "?";
}

// What one build must end in. A code of 0 accepts any diagnostic; a line is
// checked only when given.
struct Expected {
  Kind kind;
  int code = 0;
  std::optional<long> line;
};

// How the run is set up around the typed line.
struct Environment {
  bool as_unprivileged = false;      // run as "nobody" when started as root
  std::optional<rlim_t> file_limit;  // largest file the run may write, in bytes
  // Runs in a private mount namespace with a tmpfs of this size mounted on
  // the current directory (which hides what setup put there).
  const char* small_disk = nullptr;
  std::optional<rlim_t> memory_limit;  // largest address space, in bytes
  std::chrono::seconds time_limit = kRunLimit;
};

struct RunResult {
  bool exited = false;
  int exit_code = -1;
  int signal = 0;
  bool timed_out = false;
  std::string console;
  std::string errors;
  fs::path directory;
};

struct Options {
  std::string compiler;
  std::string compiler_dos;
};
Options options;

class TempDir {
 public:
  TempDir() {
    char pattern[] = "/tmp/hostile-XXXXXX";
    path_ = mkdtemp(pattern);
  }
  ~TempDir() {
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(path_, ignored)) {
      // Only what lies here: a link to /dev/zero must not make the device executable.
      if (entry.is_directory(ignored) && !entry.is_symlink(ignored)) {
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
      }
    }
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void DropPrivileges() {
  if (geteuid() != 0) return;
  if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(126);
}

// In a child: a tmpfs of "size" on "where", seen by this process only.
bool MountSmallDisk(const fs::path& where, const char* size) {
  std::string mount_options = std::string("size=") + size;
  return unshare(CLONE_NEWNS) == 0 &&
         mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount("tmpfs", where.c_str(), "tmpfs", 0, mount_options.c_str()) == 0;
}

// Runs a binary with "work" as its current directory and "typed" on standard
// input; the console and standard error go to files beside "work".
RunResult RunIn(const std::string& binary, const fs::path& work, const fs::path& side,
                const std::string& typed, const Environment& environment) {
  WriteFile(side / "typed.in", typed);
  RunResult run;
  run.directory = work;
  int in = open((side / "typed.in").c_str(), O_RDONLY);
  int out = open((side / "console.out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  int err = open((side / "errors.out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t child = fork();
  if (child == 0) {
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    if (environment.small_disk && !MountSmallDisk(work, environment.small_disk)) _exit(124);
    if (chdir(work.c_str()) != 0) _exit(125);
    if (environment.file_limit) {
      // An ignored SIGXFSZ makes a write past the limit fail with EFBIG, as
      // a full disk makes it fail with ENOSPC.
      signal(SIGXFSZ, SIG_IGN);
      rlimit limit{*environment.file_limit, *environment.file_limit};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(125);
    }
    if (environment.memory_limit && kMemoryBounds) {
      rlimit limit{*environment.memory_limit, *environment.memory_limit};
      if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(125);
    }
    if (environment.as_unprivileged) DropPrivileges();
    execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in);
  close(out);
  close(err);
  auto deadline = std::chrono::steady_clock::now() + environment.time_limit;
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      run.timed_out = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (WIFEXITED(status)) {
    run.exited = true;
    run.exit_code = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    run.signal = WTERMSIG(status);
  }
  run.console = ReadFile(side / "console.out");
  run.errors = ReadFile(side / "errors.out");
  return run;
}

// Whether "text" is exactly one report line; gives its line and message.
bool ParseReportLine(const std::string& text, long& line, std::string& message) {
  if (text.size() < 6 || text[0] != '(' || text.substr(text.size() - 2) != "\r\n") return false;
  std::size_t close = text.find("): ");
  if (close == std::string::npos) return false;
  std::string number = text.substr(1, close - 1);
  if (number.empty() || number.find_first_not_of("-0123456789") != std::string::npos) {
    return false;
  }
  line = std::stol(number);
  message = text.substr(close + 3, text.size() - close - 5);
  return message.find('\n') == std::string::npos && message.find('\r') == std::string::npos;
}

// Checks that a run ended in the expected one of the defined outcomes.
void ExpectOutcome(const RunResult& run, const Expected& expected, bool listing_kept = false) {
  ASSERT_FALSE(run.timed_out) << "the run did not end within its time limit";
  ASSERT_TRUE(run.exited) << "the run ended by signal " << run.signal << " ("
                          << strsignal(run.signal) << ")\nstderr: " << run.errors.substr(0, 2000);
  std::string after_prompt;
  bool prompted = run.console.rfind(kPrompt, 0) == 0;
  if (prompted) after_prompt = run.console.substr(std::strlen(kPrompt));
  long line = 0;
  std::string message;
  bool report = ParseReportLine(after_prompt, line, message);
  // A stand-in such as /dev/full or /dev/null is never read back.
  bool stand_in = fs::is_symlink(run.directory / "ExitAsm.asm");
  std::string asm_text = stand_in ? std::string() : ReadFile(run.directory / "ExitAsm.asm");

  Kind kind = expected.kind;
  if (kind == Kind::kSuccessOrDiagnostic)
    kind = run.exit_code == 0 ? Kind::kSuccess : Kind::kDiagnostic;
  switch (kind) {
    case Kind::kSuccessOrDiagnostic:
    case Kind::kSuccess:
      EXPECT_EQ(run.exit_code, 0) << "console: " << run.console.substr(0, 300)
                                  << "\nstderr: " << run.errors.substr(0, 300);
      EXPECT_TRUE(prompted);
      EXPECT_EQ(after_prompt, "");
      if (stand_in) break;
      ASSERT_GE(asm_text.size(), std::strlen(kEndDirective));
      EXPECT_EQ(asm_text.substr(asm_text.size() - std::strlen(kEndDirective)), kEndDirective)
          << "ExitAsm.asm is not complete";
      break;
    case Kind::kDiagnostic:
      EXPECT_EQ(run.exit_code, 1) << "stderr: " << run.errors.substr(0, 300);
      EXPECT_TRUE(prompted);
      ASSERT_TRUE(report) << "not one report line after the prompt: "
                          << after_prompt.substr(0, 300);
      if (expected.code != 0) {
        EXPECT_EQ(message, Message(expected.code)) << "expected diagnostic " << expected.code;
      }
      if (expected.line) {
        EXPECT_EQ(line, *expected.line);
      }
      EXPECT_EQ(run.errors, "");
      break;
    case Kind::kIoError:
      EXPECT_NE(run.exit_code, 0);
      EXPECT_NE(run.exit_code, 1);
      EXPECT_NE(run.errors.find("I/O error"), std::string::npos)
          << "stderr: " << run.errors.substr(0, 300);
      EXPECT_FALSE(report) << "a report line beside an I/O error";
      // Not even an earlier run's output may look like this run's.
      EXPECT_TRUE(asm_text.size() < std::strlen(kEndDirective) ||
                  asm_text.substr(asm_text.size() - std::strlen(kEndDirective)) != kEndDirective)
          << "ExitAsm.asm looks complete after an I/O error";
      break;
  }
  if (!listing_kept) {
    EXPECT_EQ(ReadFile(run.directory / "Error.lst"), "") << "Error.lst must stay empty";
  }
}

// ---- Generated sources ----

std::string Repeat(const std::string& piece, std::size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

// Bytes 0 to 255 in a fixed pseudo-random order, NUL bytes included.
std::string Garbage(std::size_t size) {
  std::string out(size, '\0');
  std::uint32_t state = 12345;
  for (char& c : out) {
    state = state * 1103515245u + 12345u;
    c = static_cast<char>(state >> 24);
  }
  out[0] = '\0';
  return out;
}

std::string NestedParentheses(std::size_t depth) {
  return "VAR a: INTEGER;\r\nBEGIN\r\na := " + Repeat("(", depth) + "1" + Repeat(")", depth) +
         ";\r\nEND.";
}

std::string NestedIfs(std::size_t depth) {
  return "VAR a: INTEGER;\r\nBEGIN\r\n" + Repeat("IF a < 1 THEN { ", depth) + "a := 1; " +
         Repeat("} ", depth) + "\r\nEND.";
}

std::string NestedFors(std::size_t depth) {
  return "VAR i: INTEGER;\r\nBEGIN\r\n" + Repeat("FOR i := 1 TO 2 DO { ", depth) + "i := 1; " +
         Repeat("} ", depth) + "\r\nEND.";
}

// Distinct identifiers v1 ... vN, all declared; the body uses the last one.
std::string ManyIdentifiers(std::size_t count) {
  std::string out = "VAR";
  for (std::size_t i = 1; i <= count; ++i) out += " v" + std::to_string(i);
  out += ": INTEGER;\r\nBEGIN\r\nv" + std::to_string(count) + " := 1;\r\nEND.";
  return out;
}

// Distinct identifiers that are never declared, after one declared variable:
// the first use of one is reported on line 4.
std::string ManyUndeclaredIdentifiers(std::size_t count) {
  std::string out = "VAR a: INTEGER;\r\nBEGIN\r\na := 1;\r\n";
  for (std::size_t i = 1; i <= count; ++i)
    out.append("u").append(std::to_string(i)).append(" := 1; ");
  out += "\r\nEND.";
  return out;
}

// N distinct number constants, all below 65 536 (7 and 07 are two
// constants), summed in one expression.
std::string ManyNumbers(std::size_t count) {
  std::string out = "VAR a: INTEGER;\r\nBEGIN\r\na := 0";
  for (std::size_t i = 1; i <= count; ++i) {
    out += " + " + (i <= count / 2 ? std::to_string(i) : "0" + std::to_string(i - count / 2));
    if (i % 16 == 0) out += "\r\n";
  }
  out += ";\r\nEND.";
  return out;
}

std::string MillionLines() {
  std::string out = "VAR a: INTEGER;\r\nBEGIN\r\n";
  out += Repeat("a := a + 1;\r\n", 1'000'000);
  out += "END.";
  return out;
}

// A report far down a long source: one million empty lines, then a use of an
// unknown variable on line 1 000 003.
std::string UnknownVariableAfterAMillionLines() {
  return "VAR a: INTEGER;\r\nBEGIN\r\n" + Repeat("\r\n", 1'000'000) + "b := 1;\r\nEND.";
}

// ---- The table ----

struct HostileCase {
  const char* name;
  // Lays out the current directory of the run (and may change its mode);
  // gives the line to type. Absent: "source" is written as source.pas.
  std::function<std::string(const fs::path& work)> setup;
  std::function<std::string()> source;
  Expected console;
  Expected dos;
  Environment environment;
  // Extra checks on a run of the console build.
  std::function<void(const RunResult&)> check;
  // Why a case cannot run here, or nothing when it can.
  std::function<std::optional<std::string>()> unavailable;
  // Files (relative to the current directory of the run) whose bytes and
  // kind the run must leave exactly as setup made them.
  std::vector<std::string> kept;
};

std::string TypeSource(const fs::path& work, const std::string& source) {
  WriteFile(work / "source.pas", source);
  return "source.pas\n";
}

std::optional<std::string> Unprivileged();
std::optional<std::string> FullDevice();
std::optional<std::string> SmallDisk();
std::optional<std::string> DeviceNodes();

const char* const kSmallProgram = "VAR a: INTEGER;\r\nBEGIN\r\na := 1;\r\nWRITELN(a);\r\nEND.";

// Writes the small program as "file" and gives "typed" to type.
std::string TypeAs(const fs::path& work, const std::string& file, const std::string& typed) {
  WriteFile(work / file, kSmallProgram);
  return typed + "\n";
}

// A named pipe under "name" beside the source.
std::string MakeFifo(const fs::path& work, const std::string& name) {
  if (mkfifo((work / name).c_str(), 0600) != 0) throw std::runtime_error("mkfifo");
  return TypeSource(work, kSmallProgram);
}

// After a run that replaced links or devices: the three fixed files are plain
// files again.
void ExpectRegularFixedFiles(const RunResult& run) {
  for (const char* name : {"Error.lst", "Exit.txt", "ExitAsm.asm"}) {
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(run.directory / name))) << name;
  }
}

// After a refusal before the prompt: nothing was asked.
void ExpectNoPrompt(const RunResult& run) { EXPECT_EQ(run.console, "") << "the prompt was shown"; }

const Environment kQuick{.time_limit = kQuickLimit};
// Quick, and within 256 MB: an endless file must not be read whole.
const Environment kQuickAndSmall{.memory_limit = 256 << 20, .time_limit = kQuickLimit};

const Expected kSuccess{Kind::kSuccess};
const Expected kIoError{Kind::kIoError};
const Expected kEither{Kind::kSuccessOrDiagnostic};
const Expected kNotFoundBeforeLine1{Kind::kDiagnostic, 1, 0};

std::vector<HostileCase> Cases() {
  const std::string literal(100'000, 'q');
  return {
      {"BinaryGarbage",
       nullptr,
       [] { return Garbage(1 << 16); },
       {Kind::kDiagnostic, 9},
       {Kind::kDiagnostic, 9}},
      {"NulBytesInAProgram",
       nullptr,
       [] { return std::string("VAR a: INTEGER;\r\nBEGIN\r\na := 1;\0\0;\r\nEND.", 37); },
       {Kind::kDiagnostic, 9},
       {Kind::kDiagnostic, 9}},
      {"WordOfTenMegabytes",
       nullptr,
       [] { return "VAR " + std::string(10 << 20, 'w') + ": INTEGER;\r\nBEGIN\r\nEND."; },
       {Kind::kDiagnostic, 2},
       {Kind::kDiagnostic, 2}},
      {"NumberOfTenMegabytes",
       nullptr,
       [] {
         return "VAR a: INTEGER;\r\nBEGIN\r\na := " + std::string(10 << 20, '7') + ";\r\nEND.";
       },
       {Kind::kDiagnostic},
       {Kind::kDiagnostic}},
      {"LiteralOf100000CharactersIsCut",
       nullptr,
       [literal] { return "VAR s: STRING;\r\nBEGIN\r\ns := \"" + literal + "\";\r\nEND."; },
       kSuccess,
       kSuccess,
       {},
       [](const RunResult& run) {
         std::string asm_text = ReadFile(run.directory / "ExitAsm.asm");
         EXPECT_NE(asm_text.find(std::string(255, 'q')), std::string::npos);
         EXPECT_EQ(asm_text.find(std::string(256, 'q')), std::string::npos);
       }},
      {"Parentheses100000Deep",
       nullptr,
       [] { return NestedParentheses(100'000); },
       {Kind::kDiagnostic, 16, 3},
       {Kind::kDiagnostic, 16, 3}},
      {"IfBlocks100000Deep",
       nullptr,
       [] { return NestedIfs(100'000); },
       {Kind::kDiagnostic, 17, 3},
       {Kind::kDiagnostic, 17, 3}},
      {"ForBlocks100000Deep",
       nullptr,
       [] { return NestedFors(100'000); },
       {Kind::kDiagnostic, 17, 3},
       {Kind::kDiagnostic, 17, 3}},
      {"Declared70000Identifiers", nullptr, [] { return ManyIdentifiers(70'000); }, kEither,
       kEither},
      {"Undeclared70000Identifiers",
       nullptr,
       [] { return ManyUndeclaredIdentifiers(70'000); },
       {Kind::kDiagnostic, 32, 4},
       kEither},
      // The one statement's code does not fit the 64 KB code segment.
      {"Distinct70000Numbers",
       nullptr,
       [] { return ManyNumbers(70'000); },
       {Kind::kDiagnostic, 27, 3},
       kEither},
      // The whole program is compiled; statement 5 041 (line 5 043) is the
      // first whose code passes the end of the code segment.
      {"MillionLineProgram",
       nullptr,
       MillionLines,
       {Kind::kDiagnostic, 27, 5043},
       {Kind::kDiagnostic, 27, 5043}},
      {"ReportAfterAMillionLines",
       nullptr,
       UnknownVariableAfterAMillionLines,
       {Kind::kDiagnostic, 32, 1'000'003},
       // 1 000 003 in a 16-bit counter.
       {Kind::kDiagnostic, 32, static_cast<std::int16_t>(1'000'003)}},
      {"EmptySource",
       nullptr,
       [] { return std::string(); },
       {Kind::kDiagnostic, 3, 1},
       {Kind::kDiagnostic, 3, 1}},
      {"NothingTyped",
       [](const fs::path&) { return std::string(); },
       nullptr,
       {Kind::kDiagnostic, 1, 0},
       {Kind::kDiagnostic, 1, 0}},
      {"NameLongerThan255IsCut",
       [](const fs::path& work) {
         std::string name(255, 'n');
         WriteFile(work / name, "BEGIN\r\nCLRSCR;\r\nEND.");
         return name + "typed past the cut\n";
       },
       nullptr, kSuccess, kSuccess},
      {"EndlessSourceOfNulBytes",
       [](const fs::path&) { return std::string("/dev/zero\n"); },
       nullptr,
       {Kind::kDiagnostic, 9},
       {Kind::kDiagnostic, 9}},
      {"SourceIsANamedPipeNobodyWritesTo",
       [](const fs::path& work) {
         // Opening must not wait for a writer: the pipe reads as empty.
         if (mkfifo((work / "source.pas").c_str(), 0600) != 0) throw std::runtime_error("mkfifo");
         return std::string("source.pas\n");
       },
       nullptr,
       {Kind::kDiagnostic, 3, 1},
       {Kind::kDiagnostic, 3, 1}},
      {"SourceIsADirectory",
       [](const fs::path& work) {
         fs::create_directory(work / "source.pas");
         return std::string("source.pas\n");
       },
       nullptr,
       {Kind::kDiagnostic, 1, 0},
       {Kind::kDiagnostic, 1, 0}},
      {"SourceIsUnreadable",
       [](const fs::path& work) {
         WriteFile(work / "source.pas", "BEGIN\r\nCLRSCR;\r\nEND.");
         fs::permissions(work / "source.pas", fs::perms::none);
         fs::permissions(work, fs::perms::all);
         return std::string("source.pas\n");
       },
       nullptr,
       {Kind::kDiagnostic, 1, 0},
       {Kind::kDiagnostic, 1, 0},
       {true},
       nullptr,
       Unprivileged},
      {"ReadOnlyCurrentDirectory",
       [](const fs::path& work) {
         WriteFile(work / "source.pas", "BEGIN\r\nCLRSCR;\r\nEND.");
         fs::permissions(work, fs::perms::owner_read | fs::perms::owner_exec |
                                   fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
         return std::string("source.pas\n");
       },
       nullptr,
       kIoError,
       kIoError,
       {true},
       nullptr,
       Unprivileged},
      {"FixedFileIsADirectory",
       [](const fs::path& work) {
         fs::create_directory(work / "Exit.txt");
         return TypeSource(work, "BEGIN\r\nCLRSCR;\r\nEND.");
       },
       nullptr, kIoError, kIoError},
      {"OutputIntoDevNull",
       [](const fs::path& work) {
         // The code is sized as it is written, so an output that keeps
         // nothing refuses a program too large for one segment all the same.
         fs::create_symlink("/dev/null", work / "ExitAsm.asm");
         return TypeSource(
             work, "VAR a: INTEGER;\r\nBEGIN\r\n" + Repeat("a := a + 1;\r\n", 20000) + "END.");
       },
       nullptr,
       {Kind::kDiagnostic, 27, 5043},
       {Kind::kDiagnostic, 27, 5043}},
      {"DiskFillsUpDuringPassThree",
       [](const fs::path& work) {
         // The source stays outside the small disk; the token file takes its
         // first page, the output (about 18 KB with the graphics routines)
         // runs out of room.
         fs::path source = work.parent_path() / "source.pas";
         WriteFile(source,
                   "VAR x, y: INTEGER;\r\nBEGIN\r\nINITGRAPH;\r\nCIRCLE(160, 100, 50, 4);\r\n"
                   "LINE(0, 0, 319, 199, 15);\r\nRECTANGLE(1, 1, 9, 9, 2);\r\n"
                   "SMALLFLOOD(5, 5, 3);\r\nCLOSEGRAPH;\r\nEND.");
         return source.string() + "\n";
       },
       nullptr,
       kIoError,
       kIoError,
       {false, std::nullopt, "8k"},
       nullptr,
       SmallDisk},
      {"DiskFillsUpWhileALargeOutputIsWritten",
       [](const fs::path& work) {
         // Megabytes of output: the write that fails is one of those made
         // while the compiler goes on with the next buffer.
         fs::path source = work.parent_path() / "source.pas";
         WriteFile(source,
                   "VAR a: INTEGER;\r\nBEGIN\r\n" + Repeat("a := a + 1;\r\n", 40000) + "END.");
         return source.string() + "\n";
       },
       nullptr,
       kIoError,
       kIoError,
       {false, std::nullopt, "1m"},
       nullptr,
       SmallDisk},
      {"FileLimitDuringPassThree",
       nullptr,
       [] { return std::string("VAR a: INTEGER;\r\nBEGIN\r\na := 1;\r\nEND."); },
       kIoError,
       kIoError,
       {false, 1024}},
      {"FileLimitDuringPassOne",
       nullptr,
       [] { return "VAR a: INTEGER;\r\nBEGIN\r\n" + Repeat("a := a + 1;\r\n", 2000) + "END."; },
       kIoError,
       kIoError,
       {false, 1024}},
      // ---- Slips with the three fixed files ----
      // A source that is one of the fixed files, under any name, is refused
      // before anything is written, and kept.
      {.name = "SourceIsTheTokenFile",
       .setup = [](const fs::path& work) { return TypeAs(work, "Exit.txt", "Exit.txt"); },
       .console = kNotFoundBeforeLine1,
       .dos = kNotFoundBeforeLine1,
       .environment = kQuick,
       .kept = {"Exit.txt"}},
      {.name = "SourceIsTheOutputFile",
       .setup = [](const fs::path& work) { return TypeAs(work, "ExitAsm.asm", "ExitAsm.asm"); },
       .console = kNotFoundBeforeLine1,
       .dos = kNotFoundBeforeLine1,
       .environment = kQuick,
       .kept = {"ExitAsm.asm"}},
      {.name = "SourceIsTheListingFile",
       .setup = [](const fs::path& work) { return TypeAs(work, "Error.lst", "Error.lst"); },
       .console = kNotFoundBeforeLine1,
       .dos = kNotFoundBeforeLine1,
       .environment = kQuick,
       .kept = {"Error.lst"}},
      {.name = "SourceIsTheOutputFileByAnotherPath",
       .setup =
           [](const fs::path& work) { return TypeAs(work, "ExitAsm.asm", "../work/ExitAsm.asm"); },
       .console = kNotFoundBeforeLine1,
       .dos = kNotFoundBeforeLine1,
       .environment = kQuick,
       .kept = {"ExitAsm.asm"}},
      {.name = "SourceIsAHardLinkOfTheOutputFile",
       .setup =
           [](const fs::path& work) {
             std::string typed = TypeAs(work, "ExitAsm.asm", "prog.pas");
             fs::create_hard_link(work / "ExitAsm.asm", work / "prog.pas");
             return typed;
           },
       .console = kNotFoundBeforeLine1,
       .dos = kNotFoundBeforeLine1,
       .environment = kQuick,
       .kept = {"ExitAsm.asm", "prog.pas"}},
      // A fixed file that is a symbolic link is replaced by the new file;
      // what it points to is left alone.
      {.name = "ListingFileLinkedToNotes",
       .setup =
           [](const fs::path& work) {
             WriteFile(work.parent_path() / "notes.txt", "my notes\n");
             fs::create_symlink("../notes.txt", work / "Error.lst");
             return TypeSource(work, kSmallProgram);
           },
       .console = kSuccess,
       .dos = kSuccess,
       .environment = kQuick,
       .check = ExpectRegularFixedFiles,
       .kept = {"../notes.txt", "source.pas"}},
      {.name = "OutputLinkedToTheSource",
       .setup =
           [](const fs::path& work) {
             fs::create_symlink("source.pas", work / "ExitAsm.asm");
             return TypeSource(work, kSmallProgram);
           },
       .console = kSuccess,
       .dos = kSuccess,
       .environment = kQuick,
       .check = ExpectRegularFixedFiles,
       .kept = {"source.pas"}},
      {.name = "TokenFileLinkedToAnEndlessDevice",
       .setup =
           [](const fs::path& work) {
             fs::create_symlink("/dev/zero", work / "Exit.txt");
             return TypeSource(work, kSmallProgram);
           },
       .console = kSuccess,
       .dos = kSuccess,
       .environment = kQuickAndSmall,
       .check = ExpectRegularFixedFiles,
       .kept = {"/dev/zero"}},
      {.name = "OutputLinkedToAFullDevice",
       .setup =
           [](const fs::path& work) {
             fs::create_symlink("/dev/full", work / "ExitAsm.asm");
             return TypeSource(work, kSmallProgram);
           },
       .console = kSuccess,
       .dos = kSuccess,
       .environment = kQuick,
       .check = ExpectRegularFixedFiles,
       .unavailable = FullDevice,
       .kept = {"/dev/full"}},
      // A fixed name that holds a named pipe, a device or a directory is an
      // I/O error at once, before the prompt, and stays as it is.
      {.name = "OutputIsANamedPipe",
       .setup = [](const fs::path& work) { return MakeFifo(work, "ExitAsm.asm"); },
       .console = kIoError,
       .dos = kIoError,
       .environment = kQuick,
       .check = ExpectNoPrompt,
       .kept = {"ExitAsm.asm", "source.pas"}},
      {.name = "TokenFileIsANamedPipe",
       .setup = [](const fs::path& work) { return MakeFifo(work, "Exit.txt"); },
       .console = kIoError,
       .dos = kIoError,
       .environment = kQuick,
       .check = ExpectNoPrompt,
       .kept = {"Exit.txt", "source.pas"}},
      {.name = "ListingFileIsANamedPipe",
       .setup = [](const fs::path& work) { return MakeFifo(work, "Error.lst"); },
       .console = kIoError,
       .dos = kIoError,
       .environment = kQuick,
       .check = ExpectNoPrompt,
       .kept = {"Error.lst", "source.pas"}},
      {.name = "OutputIsANullDeviceNode",
       .setup =
           [](const fs::path& work) {
             if (mknod((work / "ExitAsm.asm").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
               throw std::runtime_error("mknod");
             }
             return TypeSource(work, kSmallProgram);
           },
       .console = kIoError,
       .dos = kIoError,
       .environment = kQuick,
       .check = ExpectNoPrompt,
       .unavailable = DeviceNodes,
       .kept = {"ExitAsm.asm"}},
      {.name = "OutputIsADirectoryWithFiles",
       .setup =
           [](const fs::path& work) {
             fs::create_directory(work / "ExitAsm.asm");
             WriteFile(work / "ExitAsm.asm" / "homework.txt", "keep me");
             return TypeSource(work, kSmallProgram);
           },
       .console = kIoError,
       .dos = kIoError,
       .environment = kQuick,
       .check = ExpectNoPrompt,
       .kept = {"ExitAsm.asm"}},
      // An I/O error leaves no ExitAsm.asm that looks complete, not even the
      // one an earlier run left.
      {.name = "FailedRunAfterASuccessfulOne",
       .setup =
           [](const fs::path& work) {
             WriteFile(work / "ExitAsm.asm", std::string("; an earlier run\r\n") + kEndDirective);
             return TypeSource(work, "VAR a: INTEGER;\r\nBEGIN\r\na := 1;\r\nEND.");
           },
       .console = kIoError,
       .dos = kIoError,
       .environment = {.file_limit = 1024, .time_limit = kQuickLimit}},
      // A diagnostic before pass 3 leaves ExitAsm.asm empty, also when an
      // earlier run left a complete one.
      {.name = "DiagnosticAfterASuccessfulRun",
       .setup =
           [](const fs::path& work) {
             WriteFile(work / "ExitAsm.asm", std::string("; an earlier run\r\n") + kEndDirective);
             return TypeSource(work, "VAR a: INTEGER;\r\nBEGIN\r\na := 1 # 2;\r\nEND.");
           },
       .console = {Kind::kDiagnostic, 9, 3},
       .dos = {Kind::kDiagnostic, 9, 3},
       .environment = kQuick,
       .check =
           [](const RunResult& run) {
             EXPECT_TRUE(fs::is_regular_file(run.directory / "ExitAsm.asm"));
             EXPECT_EQ(ReadFile(run.directory / "ExitAsm.asm"), "");
           }},
      {.name = "NamedPipeBesideAnEarlierOutput",
       .setup =
           [](const fs::path& work) {
             WriteFile(work / "ExitAsm.asm", std::string("; an earlier run\r\n") + kEndDirective);
             return MakeFifo(work, "Exit.txt");
           },
       .console = kIoError,
       .dos = kIoError,
       .environment = kQuick,
       .check = ExpectNoPrompt,
       .kept = {"Exit.txt"}},
  };
}

// The unprivileged cases need permissions that stop the run: as root, the run
// is started as "nobody", which needs setuid and a binary that nobody can
// execute. Probed once with a real run in a directory nobody may not write.
std::optional<std::string> Unprivileged() {
  static const std::optional<std::string> answer = []() -> std::optional<std::string> {
    TempDir probe;
    fs::path work = probe.path() / "work";
    fs::create_directory(work);
    fs::permissions(probe.path(), fs::perms::all);
    fs::permissions(work, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec);
    RunResult run = RunIn(options.compiler, work, probe.path(), "missing.pas\n", {true});
    if (!run.exited || run.exit_code == 126 || run.exit_code == 127) {
      return "cannot run the compiler as an unprivileged user here";
    }
    if (fs::exists(work / "Error.lst")) {
      return "file permissions do not stop writes here (running with capabilities)";
    }
    return std::nullopt;
  }();
  return answer;
}

// Whether a private tmpfs can be mounted here (root with the right to mount).
std::optional<std::string> SmallDisk() {
  static const std::optional<std::string> answer = []() -> std::optional<std::string> {
    TempDir probe;
    pid_t child = fork();
    if (child == 0) _exit(MountSmallDisk(probe.path(), "8k") ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      return "cannot mount a small tmpfs here (no right to mount)";
    }
    return std::nullopt;
  }();
  return answer;
}

// Whether a device node can be made here (root, and a file system that
// allows them).
std::optional<std::string> DeviceNodes() {
  TempDir probe;
  fs::path node = probe.path() / "null";
  if (mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) return "cannot make device nodes";
  return std::nullopt;
}

std::optional<std::string> FullDevice() {
  int fd = open("/dev/full", O_WRONLY);
  if (fd < 0) return "no /dev/full on this machine";
  char byte = 0;
  bool full = write(fd, &byte, 1) < 0 && errno == ENOSPC;
  close(fd);
  if (!full) return "/dev/full does not report a full device";
  return std::nullopt;
}

// A case is named by its name in test output, not by its bytes.
void PrintTo(const HostileCase& hostile, std::ostream* out) { *out << hostile.name; }

class Hostile : public testing::TestWithParam<HostileCase> {};

TEST_P(Hostile, EndsInItsDefinedOutcome) {
  const HostileCase& hostile = GetParam();
  if (hostile.unavailable) {
    if (auto reason = hostile.unavailable()) GTEST_SKIP() << "skipped: " << *reason;
  }
  std::string source = hostile.source ? hostile.source() : std::string();
  struct Build {
    const char* name;
    const std::string& binary;
    const Expected& expected;
  };
  for (const Build& build : {Build{"console", options.compiler, hostile.console},
                             Build{"dos", options.compiler_dos, hostile.dos}}) {
    SCOPED_TRACE(std::string(build.name) + " build, expecting " + KindName(build.expected.kind));
    TempDir dir;
    fs::path work = dir.path() / "work";
    fs::create_directory(work);
    fs::permissions(dir.path(), fs::perms::all);
    std::string typed = hostile.setup ? hostile.setup(work) : TypeSource(work, source);
    std::vector<std::string> before;
    for (const std::string& kept : hostile.kept) before.push_back(Snapshot(work / kept));
    RunResult run = RunIn(build.binary, work, dir.path(), typed, hostile.environment);
    bool listing_kept = false;
    for (std::size_t i = 0; i < hostile.kept.size(); ++i) {
      EXPECT_EQ(Snapshot(work / hostile.kept[i]), before[i]) << hostile.kept[i] << " changed";
      listing_kept = listing_kept || hostile.kept[i] == "Error.lst";
    }
    ExpectOutcome(run, build.expected, listing_kept);
    EXPECT_EQ(TemporaryFilesLeft(work), "") << "temporary files left behind";
    if (hostile.check && std::string(build.name) == "console") hostile.check(run);
  }
}

INSTANTIATE_TEST_SUITE_P(Inputs, Hostile, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<HostileCase>& case_info) {
                           return std::string(case_info.param.name);
                         });

// ---- Runs that meet in one directory, runs cut short ----

// A compiler run started in "work", typing "typed"; its console and errors go
// to files named after "tag" beside "work".
pid_t StartIn(const std::string& binary, const fs::path& work, const std::string& typed,
              const std::string& tag) {
  fs::path side = work.parent_path();
  WriteFile(side / (tag + ".in"), typed);
  pid_t child = fork();
  if (child == 0) {
    int in = open((side / (tag + ".in")).c_str(), O_RDONLY);
    int out = open((side / (tag + ".out")).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open((side / (tag + ".err")).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0 || chdir(work.c_str()) != 0) _exit(125);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return child;
}

// Waits for "child" until "deadline"; kills it past that. The wait status, or
// nothing when it had to be killed.
std::optional<int> WaitUntil(pid_t child, std::chrono::steady_clock::time_point deadline) {
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return status;
}

struct Compiled {
  std::string tokens;
  std::string assembly;
};

// One run of "source" alone in a fresh directory.
Compiled CompileAlone(const std::string& source) {
  TempDir dir;
  fs::path work = dir.path() / "work";
  fs::create_directory(work);
  WriteFile(work / "source.pas", source);
  RunResult run = RunIn(options.compiler, work, dir.path(), "source.pas\n", kQuick);
  EXPECT_EQ(run.exit_code, 0) << run.console;
  return {ReadFile(work / "Exit.txt"), ReadFile(work / "ExitAsm.asm")};
}

// Two students compiling different programs in one directory at once, over
// and over: each run ends with its own result (or says I/O error), and the
// files are always one run's whole result, never a mix or a part.
TEST(SharedDirectory, ConcurrentRunsEachLeaveOneWholeResult) {
  const std::string first =
      "VAR a: INTEGER;\r\nBEGIN\r\n" + Repeat("a := a + 1;\r\n", 300) + "END.";
  const std::string second = "VAR s: STRING;\r\nb: ARRAY[1..9] OF BYTE;\r\nBEGIN\r\n" +
                             Repeat("s := \"hello\";\r\nWRITELN(s, b[3]);\r\n", 200) + "END.";
  const Compiled expected[] = {CompileAlone(first), CompileAlone(second)};
  ASSERT_NE(expected[0].assembly, expected[1].assembly);
  TempDir dir;
  fs::path work = dir.path() / "work";
  fs::create_directory(work);
  WriteFile(work / "first.pas", first);
  WriteFile(work / "second.pas", second);
  constexpr int kRounds = 60;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    auto deadline = std::chrono::steady_clock::now() + kQuickLimit;
    pid_t runs[] = {StartIn(options.compiler, work, "first.pas\n", "first"),
                    StartIn(options.compiler, work, "second.pas\n", "second")};
    for (int i = 0; i < 2; ++i) {
      std::optional<int> status = WaitUntil(runs[i], deadline);
      ASSERT_TRUE(status) << "a run did not end within " << kQuickLimit.count() << " s";
      ASSERT_TRUE(WIFEXITED(*status)) << "a run ended by signal " << WTERMSIG(*status);
      std::string errors = ReadFile(dir.path() / (i == 0 ? "first.err" : "second.err"));
      int code = WEXITSTATUS(*status);
      EXPECT_TRUE(code == 0 || (code == 2 && errors.find("I/O error") != std::string::npos))
          << "exit code " << code << ", stderr: " << errors;
    }
    std::string assembly = ReadFile(work / "ExitAsm.asm");
    EXPECT_TRUE(assembly == expected[0].assembly || assembly == expected[1].assembly)
        << "ExitAsm.asm is neither program's output (" << assembly.size() << " bytes)";
    std::string tokens = ReadFile(work / "Exit.txt");
    EXPECT_TRUE(tokens == expected[0].tokens || tokens == expected[1].tokens);
    EXPECT_EQ(ReadFile(work / "Error.lst"), "");
    EXPECT_EQ(TemporaryFilesLeft(work), "");
    if (HasFailure()) break;
  }
}

// Ctrl-C while a large output is being written: the run ends by the signal,
// as before, and takes its temporary file with it.
TEST(Interrupted, RunLeavesNoTemporaryFile) {
  TempDir dir;
  fs::path work = dir.path() / "work";
  fs::create_directory(work);
  WriteFile(work / "source.pas",
            "VAR a: INTEGER;\r\nBEGIN\r\n" + Repeat("a := a + 1;\r\n", 400'000) + "END.");
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  pid_t run = StartIn(options.compiler, work, "source.pas\n", "run");
  bool interrupted = false;
  while (std::chrono::steady_clock::now() < deadline) {
    if (TemporaryFilesLeft(work).find("ExitAsm.asm") != std::string::npos) {
      kill(run, SIGINT);
      interrupted = true;
      break;
    }
    int status = 0;
    if (waitpid(run, &status, WNOHANG) != 0) break;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  std::optional<int> status = WaitUntil(run, deadline);
  ASSERT_TRUE(status || !interrupted) << "the run did not end after SIGINT";
  if (!interrupted) GTEST_SKIP() << "the run ended before its output file was seen";
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGINT);
  EXPECT_EQ(TemporaryFilesLeft(work), "");
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  options.compiler = HOSTILE_COMPILER;
  options.compiler_dos = HOSTILE_COMPILER_DOS;
  return RUN_ALL_TESTS();
}
