/*
 * Moves bytes between the compiler and either a stdio stream or a string in memory, so callers
 * read and write the same way in both cases. A Workspace picks the kind when it creates or opens a
 * file. Output gathers in a buffer that only Flush, or Close through it, passes on; destroying an
 * OutputFile closes the stream without flushing that buffer. Input is served from a window of
 * bytes that Refill replaces.
 */
#include "driver/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace tc {
namespace {

[[noreturn]] void FailFile(const std::string& what, const std::string& name) {
  // The text comes from errno, so call this straight after the failed operation, before another
  // library call can change it.
  throw IoError{what + " \"" + name + "\": " + std::strerror(errno)};
}

}  // namespace

OutputFile::OutputFile(std::FILE* file, std::string name) : file_(file), name_(std::move(name)) {
  buffer_.reserve(kFlushSize + 4096);
}

// The string is borrowed and must outlive this object or its Close.
OutputFile::OutputFile(std::string* memory) : memory_(memory) {}

// The assignment tests this object's file_ before setting it, so the members need their null
// defaults by then.
OutputFile::OutputFile(OutputFile&& other) noexcept { *this = std::move(other); }

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
  if (this != &other) {
    if (file_ != nullptr) std::fclose(file_);
    buffer_ = std::move(other.buffer_);
    // Nulling the source leaves one owner, so the stream is closed once.
    file_ = std::exchange(other.file_, nullptr);
    memory_ = std::exchange(other.memory_, nullptr);
    name_ = std::move(other.name_);
  }
  return *this;
}

OutputFile::~OutputFile() {
  if (file_ != nullptr) std::fclose(file_);
}

// Fills the array from its end, lowest digit first: -120 stores 0, 2, 1, then the sign. The
// longest value takes 20 characters.
void OutputFile::WriteNumber(long long value) {
  char digits[24];
  char* end = digits + sizeof digits;
  char* start = end;
  // Negating as unsigned also covers the lowest long long, whose magnitude has no signed form.
  unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  // Runs at least once, so zero gives "0".
  do {
    *--start = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *--start = '-';
  Write(std::string_view(start, static_cast<std::size_t>(end - start)));
}

void OutputFile::Flush() {
  if (memory_ != nullptr) {
    memory_->append(buffer_);
  } else if (file_ != nullptr && !buffer_.empty()) {
    if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) {
      FailFile("cannot write", name_);
    }
  }
  buffer_.clear();
}

void OutputFile::Close() {
  Flush();
  if (file_ != nullptr) {
    // Detached before fclose, so the destructor cannot close it again when FailFile throws. A
    // failed write may show only here, when stdio empties its own buffer.
    std::FILE* file = std::exchange(file_, nullptr);
    if (std::fclose(file) != 0) FailFile("cannot write", name_);
  }
  memory_ = nullptr;
}

InputFile::InputFile(std::FILE* file, std::string name)
    : file_(file), name_(std::move(name)), chunk_(new char[kChunk]) {}

InputFile::InputFile(std::string_view memory)
    : data_(memory.data()), length_(memory.size()) {}

InputFile::InputFile(InputFile&& other) noexcept { *this = std::move(other); }

InputFile& InputFile::operator=(InputFile&& other) noexcept {
  if (this != &other) {
    if (file_ != nullptr) std::fclose(file_);
    file_ = std::exchange(other.file_, nullptr);
    name_ = std::move(other.name_);
    // The array keeps its address when its owner moves, so data_ may still point into it.
    chunk_ = std::move(other.chunk_);
    data_ = std::exchange(other.data_, nullptr);
    position_ = std::exchange(other.position_, 0);
    length_ = std::exchange(other.length_, 0);
  }
  return *this;
}

InputFile::~InputFile() {
  if (file_ != nullptr) std::fclose(file_);
}

// Returns the first byte of the next chunk, hence position_ 1, or -1 at the end. The unsigned cast
// keeps byte 0xFF at 255, distinct from -1. Memory input has no further chunk.
int InputFile::Refill() {
  if (file_ == nullptr) return -1;
  std::size_t got = std::fread(chunk_.get(), 1, kChunk, file_);
  if (got == 0) {
    if (std::ferror(file_)) FailFile("cannot read", name_);
    return -1;
  }
  data_ = chunk_.get();
  position_ = 1;
  length_ = got;
  return static_cast<unsigned char>(data_[0]);
}

void InputFile::Close() {
  if (file_ != nullptr) std::fclose(std::exchange(file_, nullptr));
  data_ = nullptr;
  position_ = length_ = 0;
}

OutputFile Workspace::Create(const std::string& name) {
  if (in_memory_) {
    std::string& content = files_[name];
    content.clear();
    return OutputFile(&content);
  }
  std::FILE* file = std::fopen(name.c_str(), "wb");
  if (file == nullptr) FailFile("cannot create", name);
  return OutputFile(file, name);
}

std::optional<InputFile> Workspace::Open(const std::string& name) {
  if (in_memory_) {
    auto found = files_.find(name);
    if (found == files_.end()) return std::nullopt;
    return InputFile(std::string_view(found->second));
  }
  if (name.empty()) return std::nullopt;
  std::FILE* file = std::fopen(name.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  // fopen can succeed on a directory when reading, so the kind is checked on the open stream.
  struct stat info {};
  if (fstat(fileno(file), &info) != 0 || S_ISDIR(info.st_mode)) {
    std::fclose(file);
    return std::nullopt;
  }
  return InputFile(file, name);
}

void StandardConsole::Write(std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

void StandardConsole::WriteError(std::string_view text) {
  // Keeps earlier console text ahead of the error when both streams share a terminal.
  std::fflush(stdout);
  std::fwrite(text.data(), 1, text.size(), stderr);
}

void StandardConsole::Clear() {
  if (isatty(fileno(stdout))) {
    std::fputs("\x1b[2J\x1b[H", stdout);
  }
}

// False only when input ends before any byte; a last line without a line feed still counts.
// "a.pas" CR LF yields "a.pas".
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
