#include "support/disk_files.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace tc {
namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& name, int error) {
  throw IoError{what + " \"" + name + "\": " + std::strerror(error)};
}

[[noreturn]] void Fail(const std::string& what, const std::string& name) {
  Fail(what, name, errno);
}

// ---- Temporary names that a signal handler can remove ----

// The temporary files under way, as fixed byte arrays that a signal handler
// can read: a slot is in use while "used" is set.
struct TemporarySlot {
  std::atomic<bool> used{false};
  char path[PATH_MAX] = {};
};
constexpr int kSlots = 8;
TemporarySlot slots[kSlots];

extern "C" void RemoveTemporariesAndDie(int signal_number) {
  for (TemporarySlot& slot : slots) {
    if (slot.used.load()) unlink(slot.path);
  }
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

// Installs the handler for the signals that end a run from outside, unless
// the process ignores them (as under nohup).
void InstallSignalHandlers() {
  static const bool installed = [] {
    for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
      struct sigaction current {};
      if (sigaction(signal_number, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) {
        continue;
      }
      struct sigaction action {};
      action.sa_handler = RemoveTemporariesAndDie;
      sigemptyset(&action.sa_mask);
      sigaction(signal_number, &action, nullptr);
    }
    return true;
  }();
  (void)installed;
}

// A slot holding "path", or -1 when none is free or the path is too long
// (the file then stays behind only if a signal ends the run).
int TakeSlot(const std::string& path) {
  if (path.size() >= PATH_MAX) return -1;
  InstallSignalHandlers();
  for (int i = 0; i < kSlots; ++i) {
    TemporarySlot& slot = slots[i];
    if (slot.used.load()) continue;
    std::memcpy(slot.path, path.c_str(), path.size() + 1);
    slot.used.store(true);
    return i;
  }
  return -1;
}

void ReleaseSlot(int slot) {
  if (slot >= 0) slots[slot].used.store(false);
}

// ---- Names ----

// The directory part of "name", with its slash ("" for a bare name).
std::string DirectoryOf(const std::string& name) {
  std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

std::string BaseOf(const std::string& name) {
  std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

// A hidden name beside "name" for attempt "attempt", short enough for any
// file system's limit on a name.
std::string TemporaryNameFor(const std::string& name, unsigned attempt) {
  constexpr std::size_t kBaseKept = 200;
  return DirectoryOf(name) + "." + BaseOf(name).substr(0, kBaseKept) + "." +
         std::to_string(getpid()) + "-" + std::to_string(attempt) + ".tmp";
}

// What a file that is not a regular file is, for a message.
const char* NotRegular(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a directory, not a regular file";
  if (S_ISFIFO(mode)) return "it is a named pipe, not a regular file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a regular file";
  if (S_ISSOCK(mode)) return "it is a socket, not a regular file";
  return "it is not a regular file";
}

// Gives the file "from" the name "to" in one step, replacing what was there;
// false (with errno) when that failed. Where the system can, the two entries
// are exchanged and the old one then removed: a plain rename over a file makes
// ext4 write the new file's data out at once (about a millisecond for each
// file of a run), an exchange does not. Either way "to" never goes missing.
bool RenameOver(const std::string& from, const std::string& to) {
#if defined(__linux__) && defined(RENAME_EXCHANGE)
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0) {
    ::unlink(from.c_str());  // the old file, or link, now under the temporary name
    return true;
  }
  if (errno != ENOENT && errno != EINVAL && errno != ENOSYS) return false;
#endif
  return std::rename(from.c_str(), to.c_str()) == 0;
}

// Gives the file "from" the name "to" when nothing has that name, without
// the exchange a replacement needs; false when something is there or the
// system cannot tell.
bool RenameIfAbsent(const std::string& from, const std::string& to) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
  return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
#else
  (void)from;
  (void)to;
  return false;
#endif
}

}  // namespace

EntryKind KindOfEntry(const std::string& name) {
  struct stat info {};
  if (lstat(name.c_str(), &info) != 0) {
    if (errno == ENOENT) return EntryKind::kAbsent;
    Fail("cannot look at", name);
  }
  if (S_ISREG(info.st_mode)) return EntryKind::kRegularFile;
  if (S_ISLNK(info.st_mode)) return EntryKind::kSymbolicLink;
  return EntryKind::kOther;
}

void CheckReplaceable(const std::string& name) {
  if (KindOfEntry(name) != EntryKind::kOther) return;
  struct stat info {};
  lstat(name.c_str(), &info);
  throw IoError{"cannot write \"" + name + "\": " + NotRegular(info.st_mode)};
}

bool IdentityOfEntry(const std::string& name, FileIdentity& identity) {
  struct stat info {};
  if (lstat(name.c_str(), &info) != 0) return false;
  identity = FileIdentity{info.st_dev, info.st_ino};
  return true;
}

FileReplacement::FileReplacement(std::string name) : name_(std::move(name)) {
  constexpr unsigned kAttempts = 100;
  for (unsigned attempt = 0; attempt < kAttempts; ++attempt) {
    std::string candidate = TemporaryNameFor(name_, attempt);
    int slot = TakeSlot(candidate);
    int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      temporary_ = std::move(candidate);
      descriptor_ = fd;
      slot_ = slot;
      return;
    }
    int error = errno;
    ReleaseSlot(slot);
    if (error != EEXIST) Fail("cannot create", name_, error);
  }
  Fail("cannot create", name_, EEXIST);
}

FileReplacement::FileReplacement(FileReplacement&& other) noexcept { *this = std::move(other); }

FileReplacement& FileReplacement::operator=(FileReplacement&& other) noexcept {
  if (this != &other) {
    Discard();
    name_ = std::move(other.name_);
    temporary_ = std::exchange(other.temporary_, std::string());
    descriptor_ = std::exchange(other.descriptor_, -1);
    slot_ = std::exchange(other.slot_, -1);
  }
  return *this;
}

FileReplacement::~FileReplacement() { Discard(); }

int FileReplacement::TakeDescriptor() { return std::exchange(descriptor_, -1); }

void FileReplacement::Commit() {
  if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
  try {
    EntryKind kind = KindOfEntry(name_);
    // Nothing at the name: the file takes it in one step. Should something
    // have taken the name since, it is looked at again and replaced.
    if (kind == EntryKind::kAbsent) {
      if (RenameIfAbsent(temporary_, name_)) {
        temporary_.clear();
        ReleaseSlot(std::exchange(slot_, -1));
        return;
      }
      kind = KindOfEntry(name_);
    }
    if (kind == EntryKind::kOther) CheckReplaceable(name_);
  } catch (const IoError&) {
    Discard();
    throw;
  }
  if (!RenameOver(temporary_, name_)) {
    int error = errno;
    Discard();
    Fail("cannot write", name_, error);
  }
  temporary_.clear();
  ReleaseSlot(std::exchange(slot_, -1));
}

void FileReplacement::Discard() noexcept {
  if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  ReleaseSlot(std::exchange(slot_, -1));
}

void ReplaceFile(const std::string& name, const char* bytes, std::size_t size) {
  FileReplacement replacement(name);
  int fd = replacement.TakeDescriptor();
  while (size != 0) {
    ssize_t written = ::write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      int error = written < 0 ? errno : EIO;
      ::close(fd);
      Fail("cannot write", name, error);
    }
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  if (::close(fd) != 0) Fail("cannot write", name);
  replacement.Commit();
}

std::string ReadRegularFile(const std::string& name, std::size_t limit) {
  // Without waiting: a named pipe nobody writes to must not hold the run.
  int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) Fail("cannot open", name);
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    int error = errno;
    ::close(fd);
    Fail("cannot read", name, error);
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    throw IoError{"cannot read \"" + name + "\": " + NotRegular(info.st_mode)};
  }
  auto too_large = [&] {
    ::close(fd);
    throw IoError{"cannot read \"" + name + "\": it is larger than " + std::to_string(limit) +
                  " bytes"};
  };
  if (static_cast<std::uint64_t>(info.st_size) > limit) too_large();
  // The file may still grow while it is read: at most one byte past the
  // limit is read, which is enough to tell.
  std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
  std::size_t got = 0;
  while (true) {
    if (got == bytes.size()) {
      if (bytes.size() > limit) too_large();
      bytes.resize(std::min(limit + 1, bytes.size() + (bytes.size() >> 1) + 4096));
    }
    ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int error = errno;
      ::close(fd);
      Fail("cannot read", name, error);
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (got > limit) too_large();
  bytes.resize(got);
  return bytes;
}

}  // namespace tc
