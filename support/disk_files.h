// Files on disk handled so that nothing is lost and nothing blocks: what a
// name holds (without following a symbolic link), a new file written under a
// temporary name beside its final one and renamed over it when complete, and
// a regular file read whole up to a limit. Shared by the compiler and dosasm.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace tc {

// A failing file operation, with a short message naming the file.
struct IoError {
  std::string message;
};

// What a directory entry is, the entry itself: a symbolic link is not followed.
enum class EntryKind { kAbsent, kRegularFile, kSymbolicLink, kOther };

// The kind of the entry "name"; throws IoError when it cannot be looked at.
EntryKind KindOfEntry(const std::string& name);

// Throws IoError unless a new file may take the name "name": nothing there, a
// regular file, or a symbolic link (the link is replaced, what it points to is
// left alone). A directory, a named pipe, a device or a socket is never
// opened, written or removed.
void CheckReplaceable(const std::string& name);

// The device and inode of a file: the same file under any name.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileIdentity& other) const {
    return device == other.device && inode == other.inode;
  }
};

// The identity of the entry "name" itself (a symbolic link's own), or false
// when there is no such entry.
bool IdentityOfEntry(const std::string& name, FileIdentity& identity);

// A new version of the file "name", written under a temporary name in the same
// directory and given the name only by Commit, in one step: a reader of
// "name" sees the old file or the new one, never a part, and never no file. Until then nothing
// at "name" is touched; destroyed uncommitted, the temporary file is removed.
// The temporary file is also removed when the process is ended by SIGINT,
// SIGTERM or SIGHUP.
class FileReplacement {
 public:
  FileReplacement() = default;
  // Creates the temporary file (mode 0666 less the umask); throws IoError.
  explicit FileReplacement(std::string name);
  FileReplacement(FileReplacement&& other) noexcept;
  FileReplacement& operator=(FileReplacement&& other) noexcept;
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  ~FileReplacement();

  // The open descriptor of the temporary file, handed over: the caller closes
  // it (before Commit). -1 once taken.
  int TakeDescriptor();
  // Gives the temporary file the name "name", replacing what was there (after
  // checking once more that the name may be replaced); throws IoError, in
  // which case the temporary file is removed.
  void Commit();
  // Removes the temporary file; "name" stays as it was.
  void Discard() noexcept;

  const std::string& name() const { return name_; }

 private:
  std::string name_;
  std::string temporary_;
  int descriptor_ = -1;
  int slot_ = -1;  // where the signal handler finds the temporary name
};

// Writes "bytes" as the new file "name" at once (created, written, closed and
// renamed into place); throws IoError.
void ReplaceFile(const std::string& name, const char* bytes, std::size_t size);

// The bytes of the regular file "name", read whole when it holds at most
// "limit" bytes. Throws IoError for a missing or unreadable file, for anything
// that is not a regular file (a directory, a named pipe, a device: opened
// without waiting, never read), and for a file larger than "limit".
std::string ReadRegularFile(const std::string& name, std::size_t limit);

}  // namespace tc
