// The dosasm program itself: arguments, exit codes, messages and the output file.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

const char* const kGood =
    "StackSg segment para stack 'Stack'\r\n dw 8 dup(?)\r\nStackSg ends\r\n"
    "CodeSg segment para 'Code'\r\n assume CS:CodeSg\r\n"
    "Begin proc far\r\n mov AX,4C00h\r\n int 21h\r\nBegin endp\r\nCodeSg ends\r\n end Begin";

const char* const kBad =
    "StackSg segment para stack 'Stack'\r\n dw 8 dup(?)\r\nStackSg ends\r\n"
    "CodeSg segment para 'Code'\r\n assume CS:CodeSg\r\n"
    "Begin proc far\r\n mov AL,300\r\n int 21h\r\nBegin endp\r\nCodeSg ends\r\n end Begin";

class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/dosasm-cli-XXXXXX";
    dir_ = mkdtemp(pattern);
  }
  void TearDown() override { fs::remove_all(dir_); }

  void write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  std::string read(const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  int run(const std::string& arguments) {
    const std::string command =
        "cd '" + dir_.string() + "' && '" + DOSASM_BINARY + "' " + arguments + " > out.txt 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path dir_;
};

TEST_F(CommandLineTest, WritesTheExecutableNamedByOption) {
  write("ExitAsm.asm", kGood);
  EXPECT_EQ(run("ExitAsm.asm -o prog.exe"), 0) << read("out.txt");
  EXPECT_EQ(read("out.txt"), "");
  const std::string exe = read("prog.exe");
  ASSERT_EQ(exe.size(), 32u + 16u + 5u);  // header, stack, two instructions
  EXPECT_EQ(exe.substr(0, 2), "MZ");
}

TEST_F(CommandLineTest, DefaultOutputTakesTheSourceName) {
  write("ExitAsm.asm", kGood);
  EXPECT_EQ(run("ExitAsm.asm"), 0) << read("out.txt");
  EXPECT_TRUE(fs::exists(dir_ / "ExitAsm.exe"));
}

TEST_F(CommandLineTest, RefusalNamesFileAndLineAndLeavesNoExecutable) {
  write("ExitAsm.asm", kBad);
  write("prog.exe", "an old executable");
  EXPECT_EQ(run("ExitAsm.asm -o prog.exe"), 1);
  EXPECT_EQ(read("out.txt"), "ExitAsm.asm(7): error: constant 300 does not fit in a byte\n");
  EXPECT_FALSE(fs::exists(dir_ / "prog.exe"));
}

TEST_F(CommandLineTest, UsageAndMissingInputAreErrors) {
  EXPECT_EQ(run(""), 2);
  EXPECT_NE(read("out.txt").find("usage: dosasm FILE.asm [-o FILE.exe]"), std::string::npos);
  EXPECT_EQ(run("a.asm b.asm"), 2);
  EXPECT_EQ(run("a.asm -o"), 2);
  EXPECT_EQ(run("missing.asm -o x.exe"), 2);
  EXPECT_NE(read("out.txt").find("cannot open missing.asm"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir_ / "x.exe"));
}

}  // namespace
