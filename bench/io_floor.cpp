// The I/O floor of one compiler run: the least work any compiler of our design
// has to do on the file system. It reads the source once, writes a token file
// of the given size, reads that file back twice (once for the declarations,
// once for the body) and writes an output file of the given size, all through
// 64 KiB buffers. The benchmark runs it in a directory of its own and compares
// the compiler's wall time with this program's.
//
//   io_floor SOURCE TOKEN_BYTES OUTPUT_BYTES
//
// The write floor is less: a process that only creates the three files and
// writes the bytes the compiler wrote into two of them (mapped from copies of
// the compiler's own files, so that no reading of them is counted).
//
//   io_floor --write TOKEN_FILE OUTPUT_FILE

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

constexpr size_t kBufferSize = 64 * 1024;

[[noreturn]] void Fail(const char* what, const char* name) {
  std::perror(name);
  std::fprintf(stderr, "io_floor: cannot %s %s\n", what, name);
  std::exit(2);
}

// Reads the whole file and returns its length.
size_t ReadAll(const char* name, std::vector<char>& buffer) {
  int fd = open(name, O_RDONLY);
  if (fd < 0) Fail("open", name);
  size_t total = 0;
  for (;;) {
    ssize_t got = read(fd, buffer.data(), buffer.size());
    if (got < 0) Fail("read", name);
    if (got == 0) break;
    total += static_cast<size_t>(got);
  }
  close(fd);
  return total;
}

// Creates (or truncates) the file and fills it with size bytes from buffer.
void WriteSized(const char* name, size_t size, const std::vector<char>& buffer) {
  int fd = open(name, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) Fail("create", name);
  while (size > 0) {
    size_t chunk = size < buffer.size() ? size : buffer.size();
    ssize_t put = write(fd, buffer.data(), chunk);
    if (put <= 0) Fail("write", name);
    size -= static_cast<size_t>(put);
  }
  if (close(fd) != 0) Fail("close", name);
}

size_t ParseSize(std::string_view text) {
  size_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    std::fprintf(stderr, "io_floor: not a byte count: %s\n", text.data());
    std::exit(2);
  }
  return value;
}

// Creates (or truncates) "name" and writes into it the bytes of the file "copy",
// mapped into memory.
void WriteCopy(const char* name, const char* copy) {
  int in = open(copy, O_RDONLY);
  struct stat info {};
  if (in < 0 || fstat(in, &info) != 0) Fail("open", copy);
  const auto size = static_cast<size_t>(info.st_size);
  void* bytes = size == 0 ? nullptr : mmap(nullptr, size, PROT_READ, MAP_PRIVATE, in, 0);
  if (bytes == MAP_FAILED) Fail("map", copy);
  int fd = open(name, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) Fail("create", name);
  size_t done = 0;
  while (done < size) {
    ssize_t put = write(fd, static_cast<const char*>(bytes) + done, size - done);
    if (put <= 0) Fail("write", name);
    done += static_cast<size_t>(put);
  }
  if (close(fd) != 0) Fail("close", name);
  if (bytes != nullptr) munmap(bytes, size);
  close(in);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string_view(argv[1]) == "--write") {
    std::vector<char> none;
    WriteSized("floor-errors.lst", 0, none);
    WriteCopy("floor-tokens.txt", argv[2]);
    WriteCopy("floor-output.asm", argv[3]);
    return 0;
  }
  if (argc != 4) {
    std::fprintf(stderr,
                 "usage: io_floor SOURCE TOKEN_BYTES OUTPUT_BYTES\n"
                 "       io_floor --write TOKEN_FILE OUTPUT_FILE\n");
    return 2;
  }
  const size_t token_bytes = ParseSize(argv[2]);
  const size_t output_bytes = ParseSize(argv[3]);
  std::vector<char> buffer(kBufferSize, 'R');

  WriteSized("floor-errors.lst", 0, buffer);
  ReadAll(argv[1], buffer);
  WriteSized("floor-tokens.txt", token_bytes, buffer);
  ReadAll("floor-tokens.txt", buffer);
  ReadAll("floor-tokens.txt", buffer);
  WriteSized("floor-output.asm", output_bytes, buffer);
  return 0;
}
