// The dosasm program itself: arguments, exit codes, messages and the output file, and
// the slips and hostile inputs it must survive without losing a file, hanging or
// growing without bound.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/file_snapshot.h"
#include "tests/support/run_process.h"
#include "tests/support/whole_file.h"

namespace fs = std::filesystem;
using tc::test_support::ProcessLimits;
using tc::test_support::Snapshot;
using tc::test_support::TemporaryFilesLeft;

namespace {

// The smallest program that assembles: 8 stack words are 16 bytes, and the mov (3 bytes) and int
// (2 bytes) make 5 bytes of code. The size check below counts on these numbers.
const char* const kGood =
    "StackSg segment para stack 'Stack'\r\n dw 8 dup(?)\r\nStackSg ends\r\n"
    "CodeSg segment para 'Code'\r\n assume CS:CodeSg\r\n"
    "Begin proc far\r\n mov AX,4C00h\r\n int 21h\r\nBegin endp\r\nCodeSg ends\r\n end Begin";

// The same program with a constant too large for AL on its seventh line, which is the line number
// the expected message names.
const char* const kBad =
    "StackSg segment para stack 'Stack'\r\n dw 8 dup(?)\r\nStackSg ends\r\n"
    "CodeSg segment para 'Code'\r\n assume CS:CodeSg\r\n"
    "Begin proc far\r\n mov AL,300\r\n int 21h\r\nBegin endp\r\nCodeSg ends\r\n end Begin";

// A program whose code segment holds "body" (lines ending in CR LF) before its exit.
std::string withCode(const std::string& body) {
  return "StackSg segment para stack 'Stack'\r\n dw 8 dup(?)\r\nStackSg ends\r\n"
         "CodeSg segment para 'Code'\r\n assume CS:CodeSg\r\nBegin proc far\r\n" +
         body + " mov AX,4C00h\r\n int 21h\r\nBegin endp\r\nCodeSg ends\r\n end Begin";
}

// A program whose data segment holds "data" (lines ending in CR LF).
std::string withData(const std::string& data) {
  return "StackSg segment para stack 'Stack'\r\n dw 8 dup(?)\r\nStackSg ends\r\n"
         "DataSg segment para 'Data'\r\n" +
         data +
         "DataSg ends\r\nCodeSg segment para 'Code'\r\n assume CS:CodeSg\r\n"
         "Begin proc far\r\n mov AX,4C00h\r\n int 21h\r\nBegin endp\r\nCodeSg ends\r\n end Begin";
}

// Reserves the whole length first, as some callers ask for megabytes.
std::string repeat(const std::string& piece, size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) out += piece;
  return out;
}

// Far above an honest run of these small inputs, also with the sanitizers.
constexpr std::chrono::seconds kRunLimit{20};
#if defined(__SANITIZE_ADDRESS__)
constexpr rlim_t kMemoryLimit = 0;  // the sanitizers reserve terabytes of address space
#else
// 512 MiB, half the size of the gigabyte source below, so a run that loads that file whole cannot
// fit.
constexpr rlim_t kMemoryLimit = rlim_t{512} << 20;
#endif

// Gives each test a fresh directory, which is also the working directory of dosasm, so tests can
// use plain file names and expect them unchanged in messages.
class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp puts the final name in place of the X's.
    char pattern[] = "/tmp/dosasm-cli-XXXXXX";
    dir_ = mkdtemp(pattern);
  }
  void TearDown() override { fs::remove_all(dir_); }

  void write(const std::string& name, const std::string& text) {
    tc::test_support::WriteFile(dir_ / name, text);
  }
  std::string read(const std::string& name) {
    return tc::test_support::ReadFileOrEmpty(dir_ / name);
  }
  // Runs dosasm in the directory, within a time and a memory bound; what it printed
  // (standard output, then standard error) is output().
  int run(const std::vector<std::string>& arguments) {
    std::vector<std::string> argv{DOSASM_BINARY};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // The captured output lies beside the test directory, not in it, so it can neither clash with
    // a test's files nor show up in the search for leftover temporary files.
    const fs::path side = dir_.parent_path() / (dir_.filename().string() + ".out");
    const int code = tc::test_support::RunProcess(
        argv, dir_, "/dev/null", side, side.string() + "2", ProcessLimits{kRunLimit, kMemoryLimit});
    output_ = tc::test_support::ReadFileOrEmpty(side) +
              tc::test_support::ReadFileOrEmpty(side.string() + "2");
    // TearDown removes only the test directory, so these two must go here.
    fs::remove(side);
    fs::remove(side.string() + "2");
    return code;
  }
  const std::string& output() const { return output_; }

  fs::path dir_;
  std::string output_;
};

TEST_F(CommandLineTest, WritesTheExecutableNamedByOption) {
  write("ExitAsm.asm", kGood);
  EXPECT_EQ(run({"ExitAsm.asm", "-o", "prog.exe"}), 0) << output();
  EXPECT_EQ(output(), "");
  const std::string exe = read("prog.exe");
  ASSERT_EQ(exe.size(), 32u + 16u + 5u);  // header, stack, two instructions
  EXPECT_EQ(exe.substr(0, 2), "MZ");
  EXPECT_EQ(TemporaryFilesLeft(dir_), "");
}

TEST_F(CommandLineTest, ListingGivesEachLineItsOffsetAndBytes) {
  // The data starts with a two-byte n, so s stands at offset 2; its 12 bytes are more than one
  // listing line shows.
  write("ExitAsm.asm", withData("  n  dw  5\r\n  s  db  12 dup(1)\r\n"));
  // Proves that a listing already there is replaced when assembly succeeds.
  write("prog.lst", "an old listing");
  EXPECT_EQ(run({"ExitAsm.asm", "-o", "prog.exe", "--listing", "prog.lst"}), 0) << output();
  const std::string listing = read("prog.lst");
  // Builds an expected listing line: offset, two blanks, the bytes padded to 30 columns, then the
  // source text. The byte text must not exceed 30 characters, since the unsigned subtraction would
  // wrap; the longest one here has 26.
  const auto line = [](const std::string& offset, const std::string& bytes,
                       const std::string& source) {
    return offset + "  " + bytes + std::string(30 - bytes.size(), ' ') + source + "\n";
  };
  EXPECT_NE(listing.find(line("0000", "", "DataSg segment para 'Data'")), std::string::npos)
      << listing;
  EXPECT_NE(listing.find(line("0000", "05 00", "  n  dw  5")), std::string::npos) << listing;
  // Eight bytes are printed and the other four only counted, as "+4".
  EXPECT_NE(listing.find(line("0002", "01 01 01 01 01 01 01 01 +4", "  s  db  12 dup(1)")),
            std::string::npos)
      << listing;
  // The constant 4C00h appears low byte first, and the three bytes put the next instruction at
  // offset 3.
  EXPECT_NE(listing.find(line("0000", "B8 00 4C", " mov AX,4C00h")), std::string::npos) << listing;
  EXPECT_NE(listing.find(line("0003", "CD 21", " int 21h")), std::string::npos) << listing;
  EXPECT_NE(listing.find("  CodeSg        0005 bytes"), std::string::npos) << listing;
  EXPECT_EQ(TemporaryFilesLeft(dir_), "");
  // A refused program writes none; the listing never replaces the source.
  write("bad.asm", kBad);
  EXPECT_EQ(run({"bad.asm", "--listing", "prog.lst"}), 1);
  EXPECT_EQ(read("prog.lst"), listing);
  // A valid program this time, so the exit code 2 comes from the listing's name and not from an
  // error in the source.
  EXPECT_EQ(run({"ExitAsm.asm", "--listing", "ExitAsm.asm"}), 2);
  EXPECT_EQ(read("ExitAsm.asm").substr(0, 7), "StackSg");
}

TEST_F(CommandLineTest, DefaultOutputTakesTheSourceName) {
  write("ExitAsm.asm", kGood);
  EXPECT_EQ(run({"ExitAsm.asm"}), 0) << output();
  // Without -o only the extension changes, and the file lands in the working directory.
  EXPECT_TRUE(fs::exists(dir_ / "ExitAsm.exe"));
}

TEST_F(CommandLineTest, RefusalNamesFileAndLineAndKeepsTheOldExecutable) {
  write("ExitAsm.asm", kBad);
  write("prog.exe", "an old executable");
  EXPECT_EQ(run({"ExitAsm.asm", "-o", "prog.exe"}), 1);
  // The whole output is compared, so a second message caused by the same fault would fail the test
  // too. Exit code 1 stands for errors in the program, 2 for bad arguments or files.
  EXPECT_EQ(output(), "ExitAsm.asm(7): error: constant 300 does not fit in a byte\n");
  EXPECT_EQ(read("prog.exe"), "an old executable");
}

TEST_F(CommandLineTest, UsageAndMissingInputAreErrors) {
  EXPECT_EQ(run({}), 2);
  EXPECT_NE(output().find("usage: dosasm FILE.asm [-o FILE.exe]"), std::string::npos);
  EXPECT_EQ(run({"a.asm", "b.asm"}), 2);
  // An -o with no name after it.
  EXPECT_EQ(run({"a.asm", "-o"}), 2);
  EXPECT_EQ(run({"missing.asm", "-o", "x.exe"}), 2);
  EXPECT_NE(output().find("cannot open \"missing.asm\""), std::string::npos) << output();
  EXPECT_FALSE(fs::exists(dir_ / "x.exe"));
}

TEST_F(CommandLineTest, AtMostTwentyMessagesThenTheCountOfTheRest) {
  write("many.asm", withCode(repeat(" bogus AX\r\n", 100000)));
  EXPECT_EQ(run({"many.asm"}), 1);
  size_t lines = 0;
  for (char c : output()) lines += c == '\n';
  // 20 messages and the line with the count.
  EXPECT_EQ(lines, 21u) << output().substr(0, 500);
  // rfind with position 0 matches only at the start, so this must be the very first message.
  EXPECT_EQ(output().rfind("many.asm(7): error: unknown instruction 'BOGUS'\n", 0), 0u) << output();
  EXPECT_NE(output().find("many.asm(26): error:"), std::string::npos);
  EXPECT_NE(output().find("\n... 99980 more errors\n"), std::string::npos) << output();
}

// ---- Slips and hostile inputs, one table ----

struct HostileRun {
  // Also becomes the test's name, so it may hold only letters and digits and must be unique in the
  // table.
  const char* name;
  // Lays out the directory; gives the arguments.
  std::function<std::vector<std::string>(const fs::path& dir)> setup;
  int exit_code;
  // An empty text is found in any output, so rows that expect success put no demand on it.
  const char* message;            // a part of what dosasm prints
  std::vector<std::string> kept;  // files (relative to the directory) left exactly as they were
  // Extra checks after the run; may be left empty.
  std::function<void(const fs::path& dir)> check;
  // Gives a reason to skip the row when the machine cannot set it up; empty for rows that run
  // everywhere.
  std::function<std::optional<std::string>()> unavailable;
};

// Lets GoogleTest print a row by its name instead of dumping its bytes.
void PrintTo(const HostileRun& hostile, std::ostream* out) { *out << hostile.name; }

void writeIn(const fs::path& dir, const std::string& name, const std::string& text) {
  tc::test_support::WriteFile(dir / name, text);
}

// Writes the text as prog.asm and puts that name in front of the given options. Rows that need the
// source to exist for a further step must call this first.
std::vector<std::string> sourceAnd(const fs::path& dir, const std::string& text,
                                   std::vector<std::string> arguments) {
  writeIn(dir, "prog.asm", text);
  arguments.insert(arguments.begin(), "prog.asm");
  return arguments;
}

// Creating a device node needs privileges that even root can lack in a container, so this tries it
// in a directory of its own instead of asking for the user id.
std::optional<std::string> deviceNodes() {
  char pattern[] = "/tmp/dosasm-node-XXXXXX";
  const fs::path probe = mkdtemp(pattern);
  const bool made = mknod((probe / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  fs::remove_all(probe);
  if (!made) return "cannot make device nodes here";
  return std::nullopt;
}

void expectExecutable(const fs::path& path) {
  // symlink_status does not follow links, so a link still standing at the path fails even when it
  // leads to a good executable.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << path;
  EXPECT_EQ(tc::test_support::ReadFileOrEmpty(path).substr(0, 2), "MZ") << path;
}

// Each row lays out a directory, runs dosasm once and states the exit code, a part of the output
// and the files that must not change. Rows that differ only in how the output is reached are kept
// apart, because each needs a different check to be caught.
const HostileRun kHostileRuns[] = {
    // The output would be the source itself: refused before anything is read.
    {"ExecutableTypedAsTheSource",
     [](const fs::path& dir) {
       writeIn(dir, "game.exe", "MZ an executable typed where dosrun was meant");
       // No -o here: the default output name of game.exe is game.exe again.
       return std::vector<std::string>{"game.exe"};
     },
     2,
     "would replace the source",
     {"game.exe"}},
    {"OutputNamedLikeTheSource",
     [](const fs::path& dir) {
       return sourceAnd(dir, kGood, {"-o", "prog.asm"});
     },
     2,
     "would replace the source",
     {"prog.asm"}},
    {"OutputNamedLikeTheSourceByAnotherPath",
     [](const fs::path& dir) {
       // Spells the same file through the parent directory, so comparing the two names as text
       // would not notice it.
       return sourceAnd(dir, kGood, {"-o", "../" + dir.filename().string() + "/prog.asm"});
     },
     2,
     "would replace the source",
     {"prog.asm"}},
    {"OutputIsALinkToTheSource",
     [](const fs::path& dir) {
       // The link dangles until the next line writes prog.asm, which is allowed; its target is
       // relative to the link's own directory.
       fs::create_symlink("prog.asm", dir / "link.exe");
       return sourceAnd(dir, kGood, {"-o", "link.exe"});
     },
     2,
     "would replace the source",
     {"prog.asm", "link.exe"}},
    {"OutputIsAHardLinkOfTheSource",
     [](const fs::path& dir) {
       // The source is written first because a hard link needs an existing file. Neither name
       // leads to the other, so only the identity of the file shows that they are the same.
       auto arguments = sourceAnd(dir, kGood, {"-o", "same.exe"});
       fs::create_hard_link(dir / "prog.asm", dir / "same.exe");
       return arguments;
     },
     2,
     "would replace the source",
     {"prog.asm", "same.exe"}},
    // A failed assembly leaves whatever the output name held.
    {"FailureKeepsTheSourceNamedAsOutput",
     [](const fs::path& dir) {
       writeIn(dir, "bad.asm", kBad);
       // The source is prog.asm; bad.asm only holds the same text, so the run gets as far as
       // assembling and ends with 1.
       return sourceAnd(dir, kBad, {"-o", "bad.asm"});
     },
     1,
     "constant 300 does not fit in a byte",
     {"bad.asm"}},
    {"FailureKeepsAnUnrelatedFile",
     [](const fs::path& dir) {
       writeIn(dir, "notes.txt", "my notes");
       return sourceAnd(dir, kBad, {"-o", "notes.txt"});
     },
     1,
     "constant 300 does not fit in a byte",
     {"notes.txt"}},
    // An output that is not a regular file is never written or removed.
    {"OutputIsAnEmptyDirectory",
     [](const fs::path& dir) {
       fs::create_directory(dir / "somedir");
       // The program is faulty as well, yet 2 is expected: the unusable output decides the
       // outcome, not the error in the source.
       return sourceAnd(dir, kBad, {"-o", "somedir"});
     },
     2,
     "not a regular file",
     {"somedir"}},
    {"OutputIsADirectoryWithFiles",
     [](const fs::path& dir) {
       fs::create_directory(dir / "somedir");
       writeIn(dir, "somedir/homework.txt", "keep me");
       return sourceAnd(dir, kGood, {"-o", "somedir"});
     },
     2,
     "not a regular file",
     {"somedir"}},
    {"OutputIsANamedPipe",
     [](const fs::path& dir) {
       // Opening a pipe for writing waits for a reader, and there is none, so a run that opened it
       // that way would hang until the time limit.
       mkfifo((dir / "pipe.exe").c_str(), 0600);
       return sourceAnd(dir, kGood, {"-o", "pipe.exe"});
     },
     2,
     "not a regular file",
     {"pipe.exe"}},
    {"OutputIsANullDeviceNode",
     [](const fs::path& dir) {
       // Major 1, minor 3 is the null device on Linux. The node is made in the test directory so
       // that the real /dev/null is never at stake.
       mknod((dir / "null").c_str(), S_IFCHR | 0666, makedev(1, 3));
       return sourceAnd(dir, kGood, {"-o", "null"});
     },
     2,
     "not a regular file",
     {"null"},
     nullptr,
     deviceNodes},
    {"OutputInAMissingDirectory",
     [](const fs::path& dir) {
       return sourceAnd(dir, kGood, {"-o", "nodir/prog.exe"});
     },
     2,
     "cannot create \"nodir/prog.exe\"",
     {}},
    // A link named as the output is replaced; what it points to is left alone.
    {"OutputIsALinkToAnotherFile",
     [](const fs::path& dir) {
       writeIn(dir, "victim.bin", "someone else's bytes");
       fs::create_symlink("victim.bin", dir / "link.exe");
       // Writing through the link would change victim.bin. The row expects the link itself to give
       // way to a regular file.
       return sourceAnd(dir, kGood, {"-o", "link.exe"});
     },
     0,
     "",
     {"victim.bin"},
     [](const fs::path& dir) { expectExecutable(dir / "link.exe"); }},
    // Sources that are not a file of bounded size are refused before they are read.
    {"SourceIsADirectory",
     [](const fs::path& dir) {
       fs::create_directory(dir / "somedir");
       return std::vector<std::string>{"somedir", "-o", "prog.exe"};
     },
     2,
     "not a regular file",
     {"somedir"}},
    {"SourceIsAnEndlessDevice",
     [](const fs::path&) {
       // Reading this device never reaches an end, so the refusal has to come from the kind of
       // file and not from its content.
       return std::vector<std::string>{"/dev/zero", "-o", "prog.exe"};
     },
     2,
     "not a regular file",
     {}},
    {"SourceIsANamedPipeNobodyWritesTo",
     [](const fs::path& dir) {
       // A plain open for reading would wait for a writer that never comes.
       mkfifo((dir / "pipe.asm").c_str(), 0600);
       return std::vector<std::string>{"pipe.asm", "-o", "prog.exe"};
     },
     2,
     "not a regular file",
     {"pipe.asm"}},
    {"SourceOfAGigabyte",
     [](const fs::path& dir) {
       writeIn(dir, "huge.asm", "");
       fs::resize_file(dir / "huge.asm", std::uintmax_t{1} << 30);  // sparse: no disk taken
       return std::vector<std::string>{"huge.asm", "-o", "prog.exe"};
     },
     2,
     "larger than",
     {}},
    // Sizes are known before anything is expanded.
    {"DupOfNothingCountedInTheBillions",
     [](const fs::path& dir) {
       return sourceAnd(dir,
                        withData("x db 1000000000 dup (1000000000 dup (0 dup (1)))\r\n"
                                 "y db 4000000000 dup (0 dup (1))\r\n"),
                        {"-o", "prog.exe"});
     },
     0,
     "",
     {},
     [](const fs::path& dir) { expectExecutable(dir / "prog.exe"); }},
    {"DupPastTheSegmentInTheBillions",
     [](const fs::path& dir) {
       // 10^9 * 10^9 * 2 words of 2 bytes are 4 * 10^18 bytes, which still fits in a signed 64-bit
       // number but would overflow a 32-bit one.
       return sourceAnd(dir, withData("x dw 1000000000 dup (1000000000 dup (2 dup (1)))\r\n"),
                        {"-o", "prog.exe"});
     },
     1,
     "the data does not fit in a segment of 65536 bytes",
     {}},
    // The run stops at the first segment past 64 KB, long before 12 MB of lines are read.
    {"MegabytesOfInstructions",
     [](const fs::path& dir) {
       return sourceAnd(dir, withCode(repeat(" nop\r\n", 2'000'000)), {"-o", "prog.exe"});
     },
     1,
     "prog.asm(65543): error: segment CodeSg is larger than 65536 bytes",
     {}},
    {"ManyDataLinesPastTheSegment",
     [](const fs::path& dir) {
       return sourceAnd(dir, withData(repeat(" db 60000 dup (0)\r\n", 200'000)),
                        {"-o", "prog.exe"});
     },
     1,
     "prog.asm(6): error: segment DataSg is larger than 65536 bytes",
     {}},
};

class HostileCommandLine : public CommandLineTest,
                           public ::testing::WithParamInterface<HostileRun> {};

TEST_P(HostileCommandLine, EndsInItsOutcomeAndKeepsEveryFile) {
  const HostileRun& hostile = GetParam();
  if (hostile.unavailable) {
    // Asked before setup, so a skipped row leaves nothing half made.
    if (auto reason = hostile.unavailable()) GTEST_SKIP() << *reason;
  }
  const std::vector<std::string> arguments = hostile.setup(dir_);
  std::vector<std::string> before;
  // Taken after setup and before the run, in the order of the kept list, so the same index
  // compares them afterwards.
  for (const std::string& kept : hostile.kept) before.push_back(Snapshot(dir_ / kept));
  const int code = run(arguments);
  // Stops the test here, since the exit code and output of a run that was cut off say nothing
  // about the other expectations.
  ASSERT_NE(code, tc::test_support::kTimedOut)
      << "dosasm did not end within " << kRunLimit.count() << " s";
  EXPECT_EQ(code, hostile.exit_code) << output().substr(0, 1000);
  EXPECT_NE(output().find(hostile.message), std::string::npos) << output().substr(0, 1000);
  for (size_t i = 0; i < hostile.kept.size(); ++i) {
    EXPECT_EQ(Snapshot(dir_ / hostile.kept[i]), before[i]) << hostile.kept[i] << " changed";
  }
  EXPECT_EQ(TemporaryFilesLeft(dir_), "");
  // No failing row creates prog.exe itself, so finding one means that the refused run wrote it.
  if (hostile.exit_code != 0) {
    EXPECT_FALSE(fs::exists(dir_ / "prog.exe"));
  }
  if (hostile.check) hostile.check(dir_);
}

INSTANTIATE_TEST_SUITE_P(Slips, HostileCommandLine, ::testing::ValuesIn(kHostileRuns),
                         [](const ::testing::TestParamInfo<HostileRun>& run_info) {
                           // Names each test after its row instead of its index, so a failure
                           // tells which case broke.
                           return std::string(run_info.param.name);
                         });

}  // namespace
