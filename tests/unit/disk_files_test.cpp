#include "support/disk_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/file_snapshot.h"
#include "tests/support/whole_file.h"

namespace tc {
namespace {

namespace fs = std::filesystem;
using test_support::ReadFileOrEmpty;
using test_support::TemporaryFilesLeft;
using test_support::WriteFile;

class DiskFiles : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/disk-files-XXXXXX";
    dir_ = mkdtemp(pattern);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string At(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

// The new file takes the name whatever was there that may be replaced; a link
// goes, what it pointed to stays.
TEST_F(DiskFiles, ReplaceTakesTheNameAndLeavesALinksTarget) {
  WriteFile(dir_ / "target.txt", "someone else's");
  fs::create_symlink("target.txt", dir_ / "link");
  WriteFile(dir_ / "old", "old bytes");
  for (const char* name : {"link", "old", "new"}) {
    SCOPED_TRACE(name);
    ReplaceFile(At(name), "fresh", 5);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir_ / name)));
    EXPECT_EQ(ReadFileOrEmpty(dir_ / name), "fresh");
  }
  EXPECT_EQ(ReadFileOrEmpty(dir_ / "target.txt"), "someone else's");
  EXPECT_EQ(TemporaryFilesLeft(dir_), "");
}

TEST_F(DiskFiles, UncommittedReplacementLeavesTheOldFile) {
  WriteFile(dir_ / "kept", "old bytes");
  {
    FileReplacement replacement(At("kept"));
    int fd = replacement.TakeDescriptor();
    ASSERT_EQ(write(fd, "new", 3), 3);
    close(fd);
    EXPECT_NE(TemporaryFilesLeft(dir_), "");
  }
  EXPECT_EQ(ReadFileOrEmpty(dir_ / "kept"), "old bytes");
  EXPECT_EQ(TemporaryFilesLeft(dir_), "");
}

TEST_F(DiskFiles, NamesThatAreNotRegularFilesAreNeverReplaced) {
  fs::create_directory(dir_ / "dir");
  ASSERT_EQ(mkfifo(At("pipe").c_str(), 0600), 0);
  for (const char* name : {"dir", "pipe"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(CheckReplaceable(At(name)), IoError);
    EXPECT_THROW(ReplaceFile(At(name), "x", 1), IoError);
  }
  EXPECT_TRUE(fs::is_directory(dir_ / "dir"));
  EXPECT_TRUE(fs::is_fifo(dir_ / "pipe"));
  EXPECT_EQ(TemporaryFilesLeft(dir_), "");
}

TEST_F(DiskFiles, ReadsARegularFileUpToItsLimit) {
  WriteFile(dir_ / "ten", "0123456789");
  EXPECT_EQ(ReadRegularFile(At("ten"), 10), "0123456789");
  EXPECT_THROW(ReadRegularFile(At("ten"), 9), IoError);
  EXPECT_EQ(ReadRegularFile(At("ten"), 1000), "0123456789");
  WriteFile(dir_ / "empty", "");
  EXPECT_EQ(ReadRegularFile(At("empty"), 0), "");
  fs::create_directory(dir_ / "dir");
  ASSERT_EQ(mkfifo(At("pipe").c_str(), 0600), 0);
  for (const std::string& name : {At("dir"), At("pipe"), std::string("/dev/zero"), At("none")}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(ReadRegularFile(name, 1 << 20), IoError);
  }
}

}  // namespace
}  // namespace tc
