#include "support/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

#include "codepage/cp866.h"
#include "support/diagnostics.h"

namespace tc {
namespace {

[[noreturn]] void FailFile(const std::string& what, const std::string& name) {
  throw IoError{what + " \"" + name + "\": " + std::strerror(errno)};
}

// Reports the errno of a failed background write, if there was one.
void CheckWritten(int error, const std::string& name) {
  if (error == 0) return;
  errno = error;
  FailFile("cannot write", name);
}

}  // namespace

// Writes the buffers handed to it on a thread of its own, one at a time, so
// that the compiler fills the next buffer meanwhile. A failed write is kept
// (as its errno) and reported at the next hand-over or wait.
class BackgroundWriter {
 public:
  explicit BackgroundWriter(std::FILE* file) : file_(file), thread_([this] { Run(); }) {}
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;
  ~BackgroundWriter() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

  // Takes "size" bytes of "buffer" to write and puts a free buffer in its
  // place (null when there is none yet). Returns 0, or the errno of an
  // earlier failed write, in which case "buffer" stays as it was.
  int HandOver(std::unique_ptr<char[]>& buffer, std::size_t size) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
    if (error_ != 0) return error_;  // the caller keeps its buffer
    pending_ = std::move(buffer);
    pending_size_ = size;
    busy_ = true;
    changed_.notify_all();
    buffer = std::move(free_);
    return 0;
  }

  // Waits until every buffer handed over is written; the errno of a failed
  // write, or 0.
  int Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
    return error_;
  }

 private:
  void Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
      changed_.wait(lock, [this] { return pending_ != nullptr || stopping_; });
      if (pending_ == nullptr) return;
      std::unique_ptr<char[]> buffer = std::move(pending_);
      std::size_t size = pending_size_;
      lock.unlock();
      bool written = std::fwrite(buffer.get(), 1, size, file_) == size;
      int error = written ? 0 : (errno != 0 ? errno : EIO);
      lock.lock();
      if (!written) error_ = error;
      free_ = std::move(buffer);
      busy_ = false;
      changed_.notify_all();
    }
  }

  std::FILE* file_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::unique_ptr<char[]> pending_;  // handed over, not taken by the thread yet
  std::size_t pending_size_ = 0;
  std::unique_ptr<char[]> free_;  // written, ready to be filled again
  bool busy_ = false;             // a buffer is handed over and not written yet
  int error_ = 0;
  bool stopping_ = false;
  std::thread thread_;  // last: it starts once the rest is set up
};

OutputFile::OutputFile(std::FILE* file, std::string name) : file_(file), name_(std::move(name)) {
  // The buffer here is the only one: each flush is one write to the file.
  std::setvbuf(file, nullptr, _IONBF, 0);
  AllocateBuffer();
}

OutputFile::OutputFile(std::string* memory) : memory_(memory) { AllocateBuffer(); }

OutputFile::OutputFile(HeldBytes* held, std::size_t first) : held_(held) { AllocateBuffer(first); }

void OutputFile::AllocateBuffer(std::size_t capacity) {
  capacity_ = capacity;
  buffer_.reset(new char[capacity_ + 1]);  // one more: the sentinel of held bytes
  next_ = buffer_.get();
  end_ = next_ + capacity_;
}

// Held bytes stay in one buffer: it doubles (at least) to take "more".
void OutputFile::GrowHeldBuffer(std::size_t more) {
  const auto size = static_cast<std::size_t>(next_ - buffer_.get());
  std::unique_ptr<char[]> old = std::move(buffer_);
  AllocateBuffer(std::max(2 * capacity_, size + more));
  std::memcpy(buffer_.get(), old.get(), size);
  next_ += size;
}

// Makes room for the next bytes: a buffer for a file that was moved from or
// never opened, otherwise an empty one. Once a file has passed the size of
// a large buffer, it gets large buffers that the background writer writes.
void OutputFile::MakeRoom() {
  if (buffer_ == nullptr) {
    AllocateBuffer();
  } else if (held_ != nullptr) {
    GrowHeldBuffer(capacity_);
  } else if (file_ == nullptr || next_ == buffer_.get()) {
    Flush();
  } else if (capacity_ < kFileBufferSize) {
    Flush();
    if (written_ >= kFileBufferSize) AllocateBuffer(kFileBufferSize);
  } else {
    HandOver();
  }
}

// The buffered bytes of a file go to the background writer.
void OutputFile::HandOver() {
  if (writer_ == nullptr) writer_ = std::make_unique<BackgroundWriter>(file_.get());
  auto size = static_cast<std::size_t>(next_ - buffer_.get());
  CheckWritten(writer_->HandOver(buffer_, size), name_);
  if (buffer_ == nullptr) buffer_.reset(new char[capacity_]);
  written_ += size;
  next_ = buffer_.get();
  end_ = next_ + capacity_;
}

void OutputFile::WriteLong(std::string_view bytes) {
  if (held_ != nullptr) {
    if (buffer_ == nullptr) AllocateBuffer();
    if (bytes.size() > static_cast<std::size_t>(end_ - next_)) GrowHeldBuffer(bytes.size());
    std::memcpy(next_, bytes.data(), bytes.size());
    next_ += bytes.size();
    return;
  }
  MakeRoom();
  if (bytes.size() <= capacity_) {
    std::memcpy(next_, bytes.data(), bytes.size());
    next_ += bytes.size();
    return;
  }
  Flush();  // everything before these bytes is in the file
  if (memory_ != nullptr) {
    memory_->append(bytes);
  } else if (file_ != nullptr &&
             std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) {
    FailFile("cannot write", name_);
  }
  written_ += bytes.size();
}

OutputFile::OutputFile(OutputFile&& other) noexcept = default;
OutputFile::~OutputFile() = default;

char* PutDecimal(char* into, long long value) {
  return std::to_chars(into, into + kMaxDecimal, value).ptr;
}

void OutputFile::Flush() {
  if (buffer_ == nullptr || held_ != nullptr) return;  // held bytes stay in the buffer
  if (writer_ != nullptr) CheckWritten(writer_->Wait(), name_);
  std::size_t size = static_cast<std::size_t>(next_ - buffer_.get());
  if (memory_ != nullptr) {
    memory_->append(buffer_.get(), size);
  } else if (file_ != nullptr && size != 0) {
    if (std::fwrite(buffer_.get(), 1, size, file_.get()) != size) FailFile("cannot write", name_);
  }
  written_ += size;
  next_ = buffer_.get();
}

void OutputFile::Close() {
  if (held_ != nullptr) return HandToHeld();
  Flush();
  writer_.reset();
  if (file_ != nullptr && std::fclose(file_.release()) != 0) FailFile("cannot write", name_);
  memory_ = nullptr;
}

void OutputFile::HandToHeld() {
  if (buffer_ == nullptr) AllocateBuffer(0);
  const auto size = static_cast<std::size_t>(next_ - buffer_.get());
  buffer_[size] = InputFile::kSentinel;
  held_->data_ = std::move(buffer_);
  held_->size_ = size;
  held_ = nullptr;
  next_ = end_ = nullptr;
  capacity_ = 0;
}

namespace {

// The chunk for reading a file: the whole of a small regular one, so that
// the chunk comes from the heap (where a later reader finds it again)
// instead of pages of its own; at least 64 KB, should the file grow while
// it is read.
std::size_t ChunkFor(const struct stat& info) {
  if (!S_ISREG(info.st_mode) || info.st_size >= static_cast<off_t>(InputFile::kChunk)) {
    return InputFile::kChunk;
  }
  return std::max(static_cast<std::size_t>(info.st_size) + 1, std::size_t{1} << 16);
}

}  // namespace

InputFile::InputFile(std::FILE* file, std::string name, FileIdentity identity, std::size_t capacity)
    : file_(file),
      name_(std::move(name)),
      identity_(identity),
      capacity_(std::min(capacity, kChunk)),
      chunk_(new char[capacity_ + 1]) {
  std::setvbuf(file, nullptr, _IONBF, 0);  // the chunk is the only buffer
}

InputFile::InputFile(std::string_view memory, std::size_t piece, std::string name)
    : name_(std::move(name)),
      memory_(memory),
      piece_(piece),
      // Bytes in memory never need more room than they take: a small chunk
      // comes from the heap, where the next reader of the same bytes finds
      // it again, instead of pages of its own.
      capacity_(std::min(kChunk, memory.size())),
      chunk_(new char[capacity_ + 1]) {}

InputFile::InputFile(const HeldBytes& held) : capacity_(0) {
  if (held.view().data() == nullptr) return;
  cursor_ = held.view().data();
  limit_ = cursor_ + held.view().size();  // the sentinel follows
}

bool InputFile::ReadMore() {
  if (chunk_ == nullptr) return false;
  std::size_t kept = static_cast<std::size_t>(limit_ - cursor_);
  std::memmove(chunk_.get(), cursor_, kept);
  std::size_t got = Fill(chunk_.get() + kept, capacity_ - kept);
  cursor_ = chunk_.get();
  limit_ = cursor_ + kept + got;
  chunk_[kept + got] = kSentinel;
  return got != 0;
}

// Reads up to "room" bytes into "into" and returns how many came.
std::size_t InputFile::Fill(char* into, std::size_t room) {
  if (file_ == nullptr) {
    std::size_t got = std::min({memory_.size(), room, piece_});
    if (got != 0) std::memcpy(into, memory_.data(), got);
    memory_.remove_prefix(got);
    return got;
  }
  std::size_t got = std::fread(into, 1, room, file_.get());
  if (got == 0 && std::ferror(file_.get())) FailFile("cannot read", name_);
  return got;
}

void InputFile::Close() {
  file_.reset();
  memory_ = std::string_view();
  chunk_.reset();
  cursor_ = limit_ = kEmpty;
}

void Workspace::CheckReplaceable(const std::string& name) const {
  if (!in_memory_) tc::CheckReplaceable(name);
}

OutputFile Workspace::Create(const std::string& name) {
  if (in_memory_) {
    std::string& content = new_in_memory_[name];
    content.clear();
    return OutputFile(&content);
  }
  FileReplacement replacement(name);
  int fd = replacement.TakeDescriptor();
  std::FILE* file = fdopen(fd, "wb");
  if (file == nullptr) {
    int error = errno;
    ::close(fd);
    errno = error;
    FailFile("cannot create", name);
  }
  new_on_disk_.insert_or_assign(name, std::move(replacement));
  return OutputFile(file, name);
}

void Workspace::Commit(const std::string& name) {
  if (in_memory_) {
    auto found = new_in_memory_.find(name);
    if (found == new_in_memory_.end()) return;
    files_[name] = std::move(found->second);
    new_in_memory_.erase(found);
    return;
  }
  auto found = new_on_disk_.find(name);
  if (found == new_on_disk_.end()) return;
  FileReplacement replacement = std::move(found->second);
  new_on_disk_.erase(found);
  replacement.Commit();
}

void Workspace::Discard(const std::string& name) noexcept {
  new_in_memory_.erase(name);
  new_on_disk_.erase(name);  // removes the temporary file
}

void Workspace::Replace(const std::string& name, std::string_view bytes) {
  if (in_memory_) {
    files_[name] = std::string(bytes);
    return;
  }
  ReplaceFile(name, bytes.data(), bytes.size());
}

void Workspace::Remove(const std::string& name) noexcept {
  if (in_memory_) {
    files_.erase(name);
    return;
  }
  try {
    EntryKind kind = KindOfEntry(name);
    if (kind == EntryKind::kRegularFile || kind == EntryKind::kSymbolicLink) {
      ::unlink(name.c_str());
    }
  } catch (const IoError&) {
    // Left as it is.
  }
}

std::optional<InputFile> Workspace::Open(const std::string& name) {
  if (in_memory_) {
    auto found = files_.find(name);
    if (found == files_.end()) return std::nullopt;
    std::string_view bytes(found->second);
    return InputFile(bytes, piece_, name);
  }
  if (name.empty()) return std::nullopt;
  // Opened without blocking, so that a named pipe nobody writes to cannot
  // hold the compiler at the prompt; reads block again afterwards.
  int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  std::FILE* file = fdopen(fd, "rb");
  if (file == nullptr) {
    ::close(fd);
    return std::nullopt;
  }
  return InputFile(file, name, FileIdentity{info.st_dev, info.st_ino}, ChunkFor(info));
}

bool Workspace::IsFileAt(const InputFile& file, const std::string& name) const {
  if (in_memory_) return file.name() == name && files_.count(name) != 0;
  FileIdentity at_name;
  return file.identity() && IdentityOfEntry(name, at_name) && *file.identity() == at_name;
}

InputFile Workspace::Read(std::string_view bytes) const { return InputFile(bytes, piece_); }

InputFile Workspace::Read(const HeldBytes& bytes) const {
  if (piece_ != InputFile::kChunk) return Read(bytes.view());  // a test's small pieces
  return InputFile(bytes);
}

// A terminal shows UTF-8 when the locale the environment names has that
// character set; the compiler's own locale stays "C".
StandardConsole::StandardConsole()
    : terminal_(isatty(fileno(stdout)) != 0), utf8_terminal_(terminal_ && cp866::LocaleIsUtf8()) {}

void StandardConsole::Write(std::string_view bytes) {
  const std::string shown = utf8_terminal_ ? cp866::ToUtf8(bytes) : std::string(bytes);
  std::fwrite(shown.data(), 1, shown.size(), stdout);
}

void StandardConsole::WriteError(std::string_view text) {
  std::fflush(stdout);
  std::fwrite(text.data(), 1, text.size(), stderr);
}

void StandardConsole::Clear() {
  if (terminal_) {
    std::fputs("\x1b[2J\x1b[H", stdout);
  }
}

bool StandardConsole::ReadLine(std::string& line) {
  std::fflush(stdout);
  line.clear();
  int c = std::getchar();
  if (c == EOF) return false;
  while (c != EOF && c != '\n') {
    line.push_back(static_cast<char>(c));
    c = std::getchar();
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

}  // namespace tc
