// Byte files of one compilation: buffered output and input, either on disk in
// the current directory or in memory (for running many compilations in one
// process). A failing file operation throws IoError; the driver turns it into
// a short message and exit code 2. On disk a file is never written in place:
// each new version goes to a temporary file beside it and takes the name only
// when it is complete (support/disk_files.h).
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "support/disk_files.h"

namespace tc {

// The most bytes PutDecimal writes: a sign and 20 digits.
inline constexpr int kMaxDecimal = 21;
// Writes the decimal digits of a value at "into"; returns the end.
char* PutDecimal(char* into, long long value);
// The same, with the usual values (token codes, label numbers and small
// constants below 100) stored without a loop or a call.
inline char* PutNumber(char* into, long long value) {
  if (value < 0 || value >= 100) return PutDecimal(into, value);
  if (value >= 10) *into++ = static_cast<char>('0' + value / 10);
  *into++ = static_cast<char>('0' + value % 10);
  return into;
}

class BackgroundWriter;

// Bytes written in memory for readers in the same run (pass 1's tokens):
// kept in the buffer they were written into, followed by the sentinel an
// InputFile needs after its bytes, so that a reader takes them where they
// are instead of a copy.
class HeldBytes {
 public:
  std::string_view view() const { return std::string_view(data_.get(), size_); }

 private:
  friend class OutputFile;
  std::unique_ptr<char[]> data_;  // size_ bytes, then the sentinel
  std::size_t size_ = 0;
};

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePointer = std::unique_ptr<std::FILE, FileCloser>;

class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(std::FILE* file, std::string name);
  explicit OutputFile(std::string* memory);
  // Bytes kept in the buffer, which grows as they come from "first" bytes;
  // Close hands the buffer to "held".
  explicit OutputFile(HeldBytes* held, std::size_t first = kFirstBufferSize);
  OutputFile(OutputFile&& other) noexcept;
  ~OutputFile();

  void Write(std::string_view bytes) {
    if (bytes.size() > static_cast<std::size_t>(end_ - next_)) {
      WriteLong(bytes);
      return;
    }
    std::memcpy(next_, bytes.data(), bytes.size());
    next_ += bytes.size();
  }
  // A string literal: its length is a constant, so the copy is a few moves.
  template <std::size_t N>
  void WriteLiteral(const char (&text)[N]) {
    if (N - 1 > static_cast<std::size_t>(end_ - next_)) {
      WriteLong(std::string_view(text, N - 1));
      return;
    }
    std::memcpy(next_, text, N - 1);
    next_ += N - 1;
  }
  // Room for "size" more bytes at once: a pointer to write them through,
  // handed back to Commit with the end of what was written. Null when
  // "size" exceeds the buffer; the caller then writes piece by piece.
  char* Claim(std::size_t size) {
    if (size > static_cast<std::size_t>(end_ - next_)) {
      MakeRoom();
      if (size > static_cast<std::size_t>(end_ - next_)) return nullptr;
    }
    return next_;
  }
  void Commit(char* end) { next_ = end; }
  // Room for "size" more bytes in the buffer now, without making any: the
  // pointer to write them through, or null.
  char* ClaimIfRoom(std::size_t size) {
    return size > static_cast<std::size_t>(end_ - next_) ? nullptr : next_;
  }
  // Writes out everything buffered; when it returns, the file holds it.
  void Flush();
  // Flushes and closes; reports a failed write or close as IoError.
  void Close();

  // Bytes written so far, buffered or not.
  std::uint64_t Position() const {
    return written_ + static_cast<std::uint64_t>(next_ - buffer_.get());
  }

 private:
  void AllocateBuffer(std::size_t capacity = kFirstBufferSize);
  void MakeRoom();
  void GrowHeldBuffer(std::size_t more);
  void HandToHeld();
  void HandOver();
  void WriteLong(std::string_view bytes);
  // A file starts with a small buffer, written out and filled again while
  // the file is small: the pages of a large buffer cost more to touch than
  // the extra writes. A string grows by appending anyway.
  static constexpr std::size_t kFirstBufferSize = 1 << 16;
  static constexpr std::size_t kFileBufferSize = 1 << 20;
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = 0;
  char* next_ = nullptr;
  char* end_ = nullptr;
  FilePointer file_;
  std::string* memory_ = nullptr;
  HeldBytes* held_ = nullptr;
  std::string name_;
  std::uint64_t written_ = 0;  // bytes handed on to the file or the string
  // Writes full buffers of a large file while the next one fills; started
  // with the first full buffer, so a small file never starts it. Last: it
  // stops before the file closes.
  std::unique_ptr<BackgroundWriter> writer_;
};

// Input read in chunks. The buffered bytes not yet taken are
// [cursor(), limit()), and the byte at limit() is always kSentinel, so a
// reader can walk the bytes with a plain pointer and stop at the sentinel.
class InputFile {
 public:
  static constexpr char kSentinel = 26;
  // The most bytes read at once.
  static constexpr std::size_t kChunk = 1 << 18;

  InputFile() = default;
  // An open file and what it is, the same file under any name; it is read
  // "capacity" bytes at a time at most (kChunk at most).
  InputFile(std::FILE* file, std::string name, FileIdentity identity,
            std::size_t capacity = kChunk);
  // Bytes in memory, handed out at most "piece" at a time (small pieces
  // let tests put the ends of the buffer anywhere); "name" is the name of the
  // in-memory file they are, if any.
  explicit InputFile(std::string_view memory, std::size_t piece = kChunk, std::string name = {});
  // The held bytes where they are, at once ("held" must outlive the reader).
  explicit InputFile(const HeldBytes& held);

  const char* cursor() const { return cursor_; }
  const char* limit() const { return limit_; }
  // Takes the bytes up to "to" (between cursor() and limit()).
  void Skip(const char* to) { cursor_ = to; }
  // Moves the bytes not yet taken to the front of the buffer and reads the
  // next ones after them; false when nothing more came. cursor() and
  // limit() change.
  bool ReadMore();
  void Close();

  const std::string& name() const { return name_; }
  // The file's identity on disk; nothing for bytes in memory.
  const std::optional<FileIdentity>& identity() const { return identity_; }

 private:
  static constexpr char kEmpty[1] = {kSentinel};
  std::size_t Fill(char* into, std::size_t room);

  FilePointer file_;
  std::string name_;
  std::optional<FileIdentity> identity_;
  std::string_view memory_;  // what an in-memory input has not handed out yet
  std::size_t piece_ = kChunk;
  std::size_t capacity_ = kChunk;  // of the chunk, its sentinel not counted
  std::unique_ptr<char[]> chunk_;
  const char* cursor_ = kEmpty;
  const char* limit_ = kEmpty;
};

// Where the fixed files and the source live: the current directory, or a set
// of named byte strings in memory. A file is written as a new version that
// replaces the file of its name only when Commit is called.
class Workspace {
 public:
  static Workspace CurrentDirectory() { return Workspace(false); }
  // Files in memory; "piece" bytes of a file reach its reader at a time
  // (tests put the ends of the reader's buffer everywhere with small pieces).
  static Workspace InMemory(std::size_t piece = 0) { return Workspace(true, piece); }

  // Throws IoError unless a new file may take the name: on disk, nothing
  // there, a regular file or a symbolic link (replaced, never followed).
  void CheckReplaceable(const std::string& name) const;
  // Starts a new version of the file "name" and opens it for writing. Until
  // Commit, the file of that name stays as it was.
  OutputFile Create(const std::string& name);
  // Gives the version started by Create (its OutputFile closed) the name,
  // replacing what was there.
  void Commit(const std::string& name);
  // Drops the version started by Create, if any.
  void Discard(const std::string& name) noexcept;
  // Creates, writes and commits a file at once.
  void Replace(const std::string& name, std::string_view bytes);
  // Removes the file "name" when it is a regular file or a symbolic link;
  // anything else, or a failure, leaves it.
  void Remove(const std::string& name) noexcept;
  // Opens a file for reading; nothing when it cannot be opened as a file.
  std::optional<InputFile> Open(const std::string& name);
  // Whether "file", opened by Open, is the file now named "name": the same
  // file, whatever name it was opened under.
  bool IsFileAt(const InputFile& file, const std::string& name) const;
  // A reader of bytes the compilation holds in memory, handed out in the
  // workspace's pieces.
  InputFile Read(std::string_view bytes) const;
  // The same for held bytes: read where they are, unless the workspace hands
  // out smaller pieces.
  InputFile Read(const HeldBytes& bytes) const;

  // The files of an in-memory workspace, by name.
  std::map<std::string, std::string>& files() { return files_; }

 private:
  explicit Workspace(bool in_memory, std::size_t piece = 0)
      : in_memory_(in_memory), piece_(piece == 0 ? InputFile::kChunk : piece) {}
  bool in_memory_;
  std::size_t piece_;
  std::map<std::string, std::string> files_;
  // Versions started and not yet committed: the bytes of an in-memory file,
  // the temporary file on disk.
  std::map<std::string, std::string> new_in_memory_;
  std::map<std::string, FileReplacement> new_on_disk_;
};

// The console: the prompt, the notes and the diagnostic go out; the file
// name comes in.
class Console {
 public:
  virtual ~Console() = default;
  virtual void Write(std::string_view bytes) = 0;
  // Reports a failing file operation (standard error).
  virtual void WriteError(std::string_view text) = 0;
  virtual void Clear() = 0;
  // Reads one line without its line end; false when the input has ended
  // before any character.
  virtual bool ReadLine(std::string& line) = 0;
};

// The process's own standard input and output. The console's text is CP866;
// on a terminal whose locale's character set is UTF-8 it is shown as UTF-8,
// anywhere else (a file, a pipe) it goes out as the CP866 bytes.
class StandardConsole : public Console {
 public:
  StandardConsole();
  void Write(std::string_view bytes) override;
  void WriteError(std::string_view text) override;
  void Clear() override;
  bool ReadLine(std::string& line) override;

 private:
  bool terminal_;  // looked at once: standard output stays what it was
  bool utf8_terminal_;
};

// A console for running compilations in-process: the typed line is given,
// everything written is collected.
class MemoryConsole : public Console {
 public:
  explicit MemoryConsole(std::string typed_line) : typed_(std::move(typed_line)) {}
  void Write(std::string_view bytes) override { output_.append(bytes); }
  void WriteError(std::string_view text) override { errors_.append(text); }
  void Clear() override {}
  bool ReadLine(std::string& line) override {
    line = typed_;
    return true;
  }
  const std::string& output() const { return output_; }
  const std::string& errors() const { return errors_; }

 private:
  std::string typed_;
  std::string output_;
  std::string errors_;
};

}  // namespace tc
