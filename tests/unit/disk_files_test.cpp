/*
 * Exercises replacing and reading files on a real disk, in a directory made for each test. The
 * replacement tests look at the name afterwards, at what a link pointed to and at temporary files
 * left over. The reading tests cover the size limit of ReadRegularFile and the chunked InputFile,
 * whose bytes are gathered by ReadRest and compared with a generated pattern.
 */
#include "support/disk_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/files.h"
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
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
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
  // The three names are a symbolic link, an existing file and a name not yet taken.
  for (const char* name : {"link", "old", "new"}) {
    SCOPED_TRACE(name);
    ReplaceFile(At(name), "fresh", 5);
    // symlink_status does not follow links. With status, a link left in place would pass, because
    // its target is a regular file too.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir_ / name)));
    EXPECT_EQ(ReadFileOrEmpty(dir_ / name), "fresh");
  }
  EXPECT_EQ(ReadFileOrEmpty(dir_ / "target.txt"), "someone else's");
  EXPECT_EQ(TemporaryFilesLeft(dir_), "");
}

TEST_F(DiskFiles, UncommittedReplacementLeavesTheOldFile) {
  WriteFile(dir_ / "kept", "old bytes");
  {
    // The inner block ends the replacement's life without a commit, so the checks after it see
    // what its destructor left. Inside the block the temporary file must still exist.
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
    // Opening a pipe that has no other end would block, so a missing refusal may show as a hang
    // instead of a failure.
    EXPECT_THROW(CheckReplaceable(At(name)), IoError);
    EXPECT_THROW(ReplaceFile(At(name), "x", 1), IoError);
  }
  EXPECT_TRUE(fs::is_directory(dir_ / "dir"));
  EXPECT_TRUE(fs::is_fifo(dir_ / "pipe"));
  EXPECT_EQ(TemporaryFilesLeft(dir_), "");
}

// The limit is inclusive: ten bytes pass with a limit of 10 and throw with 9. /dev/zero never
// ends, so it has to be refused by its kind and not by reading it.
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

// Everything the reader has buffered and not taken, then everything after it.
std::string ReadRest(InputFile& in) {
  std::string bytes;
  // The buffered bytes are taken before the first ReadMore, so a caller that has already called it
  // loses nothing. The byte at limit() must be the sentinel each time, also when nothing is
  // buffered.
  do {
    bytes.append(in.cursor(), in.limit());
    EXPECT_EQ(*in.limit(), InputFile::kSentinel);
    in.Skip(in.limit());
  } while (in.ReadMore());
  return bytes;
}

// The i / 251 term keeps the bytes from repeating every 256: byte 0 is 0, byte 256 is 1 and byte
// 65536 is 5. A block that is repeated, dropped or out of place therefore shows in the comparison.
std::string Pattern(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
  return bytes;
}

// A file is read to its last byte whatever its size against the reader's
// chunk (a small file's chunk holds the whole file, a large one's is fixed).
TEST_F(DiskFiles, ReadsEveryByteOfAFileOfAnySize) {
  constexpr std::size_t kChunk = InputFile::kChunk;
  // Sizes just below, at and above 65536 and the chunk catch errors of one byte at a boundary; the
  // last one needs more than two full chunks.
  for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{65535}, std::size_t{65536},
                           std::size_t{65537}, kChunk - 1, kChunk, kChunk + 1, 2 * kChunk + 7}) {
    SCOPED_TRACE(size);
    const std::string bytes = Pattern(size);
    ASSERT_TRUE(WriteFile(dir_ / "source", bytes));
    std::optional<InputFile> in = Workspace::CurrentDirectory().Open(At("source"));
    ASSERT_TRUE(in);
    EXPECT_EQ(ReadRest(*in), bytes);
  }
}

// A small file that grows while it is read is read to its new end.
TEST_F(DiskFiles, ReadsAFileThatGrowsWhileItIsRead) {
  const std::string first = Pattern(1000);
  ASSERT_TRUE(WriteFile(dir_ / "growing", first));
  std::optional<InputFile> in = Workspace::CurrentDirectory().Open(At("growing"));
  ASSERT_TRUE(in);
  ASSERT_TRUE(in->ReadMore());
  std::string bytes(in->cursor(), in->limit());
  in->Skip(in->limit());
  const std::string more = Pattern(3 * InputFile::kChunk);
  // The temporary stream is destroyed at the end of this statement, which flushes and closes it,
  // so all the new bytes are in the file before the next read.
  std::ofstream(dir_ / "growing", std::ios::binary | std::ios::app) << more;
  if (in->ReadMore()) bytes += ReadRest(*in);
  EXPECT_EQ(bytes, first + more);
}

}  // namespace
}  // namespace tc
