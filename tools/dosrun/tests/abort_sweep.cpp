// Finds the encodings on which the CPU emulator aborts the process instead of
// reporting an invalid instruction: every one-byte opcode with every second
// byte, and every 0F opcode with every ModRM byte, each alone and after each
// prefix (and after each prefix followed by LOCK). A child process runs the
// cases one after another; when one aborts, the parent notes it and starts a
// new child after it.
//
//   abort_sweep [--jobs N]   prints one line "hex bytes" per aborting case
#include <sys/mman.h>
#include <sys/wait.h>
#include <unicorn/unicorn.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kCodeAt = 0x10000;
constexpr uint32_t kMemory = 0x110000;

struct Case {
  uint8_t bytes[8];
  int length;
};

std::vector<std::vector<uint8_t>> PrefixSets() {
  const uint8_t singles[] = {0xF0, 0xF2, 0xF3, 0x26, 0x2E, 0x36, 0x3E, 0x64, 0x65, 0x66, 0x67};
  std::vector<std::vector<uint8_t>> sets = {{}};
  for (uint8_t p : singles) sets.push_back({p});
  for (uint8_t p : singles) {
    if (p != 0xF0) sets.push_back({p, 0xF0});
  }
  return sets;
}

// Case `index` of the group (prefix set, first byte): 256 cases, or 65536
// for the 0F opcodes (second byte, ModRM byte).
Case MakeCase(const std::vector<uint8_t>& prefixes, int first, uint32_t index) {
  Case c{};
  for (uint8_t p : prefixes) c.bytes[c.length++] = p;
  c.bytes[c.length++] = static_cast<uint8_t>(first);
  if (first == 0x0F) c.bytes[c.length++] = static_cast<uint8_t>(index >> 8);
  c.bytes[c.length++] = static_cast<uint8_t>(index);
  return c;
}

bool OnInterrupt(uc_engine* uc, uint32_t, void*) {
  uc_emu_stop(uc);
  return true;
}

// Runs the cases from `start` on, writing the index of each to `progress`
// before it runs.
void RunCases(const std::vector<uint8_t>& prefixes, int first, uint32_t start, uint32_t count,
              std::atomic<uint32_t>* progress) {
  uc_engine* uc = nullptr;
  if (uc_open(UC_ARCH_X86, UC_MODE_16, &uc) != UC_ERR_OK) _exit(3);
  std::vector<uint8_t> memory(kMemory, 0);
  uc_mem_map_ptr(uc, 0, kMemory, UC_PROT_ALL, memory.data());
  uc_hook hook;
  uc_hook_add(uc, &hook, UC_HOOK_INTR, reinterpret_cast<void*>(&OnInterrupt), nullptr, 1, 0);
  for (uint32_t i = start; i < count; ++i) {
    progress->store(i);
    const Case c = MakeCase(prefixes, first, i);
    std::fill(memory.begin() + kCodeAt, memory.begin() + kCodeAt + 32, 0);
    std::memcpy(memory.data() + kCodeAt, c.bytes, static_cast<size_t>(c.length));
    uc_ctl_remove_cache(uc, kCodeAt, kCodeAt + 32);
    uint64_t cs = kCodeAt >> 4, zero = 0, sp = 0xFFF0, ss = 0x2000;
    uc_reg_write(uc, UC_X86_REG_CS, &cs);
    uc_reg_write(uc, UC_X86_REG_IP, &zero);
    uc_reg_write(uc, UC_X86_REG_SS, &ss);
    uc_reg_write(uc, UC_X86_REG_SP, &sp);
    uc_emu_start(uc, kCodeAt, ~uint64_t{0}, 0, 1);
  }
  _exit(0);
}

// The aborting cases of one group, each printed as it is found.
void SweepGroup(const std::vector<uint8_t>& prefixes, int first, std::string& found) {
  const uint32_t count = first == 0x0F ? 65536 : 256;
  auto* progress = static_cast<std::atomic<uint32_t>*>(mmap(nullptr, sizeof(std::atomic<uint32_t>),
                                                            PROT_READ | PROT_WRITE,
                                                            MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  uint32_t start = 0;
  while (start < count) {
    progress->store(start);
    const pid_t child = fork();
    if (child == 0) {
      // The emulator's abort message is not wanted on the terminal.
      if (!freopen("/dev/null", "w", stderr)) _exit(3);
      RunCases(prefixes, first, start, count, progress);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) break;
    const uint32_t failed = progress->load();
    const Case c = MakeCase(prefixes, first, failed);
    char line[64];
    int n = 0;
    for (int i = 0; i < c.length; ++i) {
      n += std::snprintf(line + n, sizeof line - static_cast<size_t>(n), "%s%02X", i ? " " : "",
                         c.bytes[i]);
    }
    found += line;
    found += '\n';
    start = failed + 1;
  }
  munmap(progress, sizeof(std::atomic<uint32_t>));
}

}  // namespace

int main(int argc, char** argv) {
  int jobs = 4;
  if (argc == 3 && std::strcmp(argv[1], "--jobs") == 0) jobs = std::max(1, std::atoi(argv[2]));
  const auto sets = PrefixSets();
  // One pipe per group keeps the output in a fixed order.
  struct Group {
    size_t set;
    int first;
    int fd = -1;
    pid_t pid = 0;
  };
  std::vector<Group> groups;
  for (size_t s = 0; s < sets.size(); ++s) {
    for (int first = 0; first < 256; ++first) groups.push_back({s, first});
  }
  size_t next = 0, done = 0;
  std::vector<std::string> results(groups.size());
  std::vector<size_t> running;
  while (done < groups.size()) {
    while (running.size() < static_cast<size_t>(jobs) && next < groups.size()) {
      int fds[2];
      if (pipe(fds) != 0) return 3;
      Group& g = groups[next];
      g.pid = fork();
      if (g.pid == 0) {
        close(fds[0]);
        std::string found;
        SweepGroup(sets[g.set], g.first, found);
        if (write(fds[1], found.data(), found.size()) < 0) _exit(3);
        _exit(0);
      }
      close(fds[1]);
      g.fd = fds[0];
      running.push_back(next++);
    }
    const size_t index = running.front();
    running.erase(running.begin());
    Group& g = groups[index];
    char buffer[4096];
    ssize_t n;
    while ((n = read(g.fd, buffer, sizeof buffer)) > 0) {
      results[index].append(buffer, static_cast<size_t>(n));
    }
    close(g.fd);
    waitpid(g.pid, nullptr, 0);
    ++done;
  }
  for (const std::string& r : results) std::fputs(r.c_str(), stdout);
  return 0;
}
