// Finds the encodings on which the CPU emulator aborts the process instead of
// reporting an invalid instruction. The cases: every one-byte opcode with
// every second byte (its ModRM byte or first immediate byte), every 0F
// opcode with every ModRM byte, and every 0F 38 and 0F 3A opcode with every
// ModRM byte; each alone, after each prefix, after each prefix followed by
// LOCK and after LOCK followed by each prefix. HLT bytes follow each case,
// so that the emulator translates that one instruction. Worker processes
// share the cases out; when a case aborts its worker, the parent notes the
// case (a worker that stops making progress for a few seconds is noted as a
// hang) and starts a new worker after it.
//
//   abort_sweep [--jobs N]
//
// prints one line "hex bytes" per aborting case, in the order of the cases
// (a hang ends with " hang"), and on standard error the number of cases, the
// time taken and how the runner's check (EmulatorAbortsOn) compares: each
// aborting case it lets through is named, and the exit code is then 1. The
// list kept in emulator_aborts.txt is this output; a unit test checks that
// the runner refuses every encoding in it.
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unicorn/unicorn.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "decode.hpp"

namespace {

constexpr uint32_t kCodeAt = 0x10000;
constexpr uint32_t kMemory = 0x110000;
constexpr uint8_t kHlt = 0xF4;
constexpr auto kHangAfter = std::chrono::seconds(5);

struct Case {
  uint8_t bytes[8];
  int length;
};

std::vector<std::vector<uint8_t>> PrefixSets() {
  const uint8_t singles[] = {0xF0, 0xF2, 0xF3, 0x26, 0x2E, 0x36, 0x3E, 0x64, 0x65, 0x66, 0x67};
  std::vector<std::vector<uint8_t>> sets = {{}};
  for (uint8_t p : singles) sets.push_back({p});
  for (uint8_t p : singles) {
    if (p == 0xF0) continue;
    sets.push_back({p, 0xF0});
    sets.push_back({0xF0, p});
  }
  return sets;
}

// The opcodes before the byte that varies: each one-byte opcode, 0F with
// each second byte (but 38 and 3A), 0F 38 and 0F 3A with each third byte.
std::vector<std::vector<uint8_t>> Opcodes() {
  std::vector<std::vector<uint8_t>> opcodes;
  for (int op = 0; op < 256; ++op) {
    if (op != 0x0F) opcodes.push_back({static_cast<uint8_t>(op)});
  }
  for (int op = 0; op < 256; ++op) {
    if (op != 0x38 && op != 0x3A) opcodes.push_back({0x0F, static_cast<uint8_t>(op)});
  }
  for (const uint8_t escape : {uint8_t{0x38}, uint8_t{0x3A}}) {
    for (int op = 0; op < 256; ++op) opcodes.push_back({0x0F, escape, static_cast<uint8_t>(op)});
  }
  return opcodes;
}

const std::vector<std::vector<uint8_t>> kPrefixSets = PrefixSets();
const std::vector<std::vector<uint8_t>> kOpcodes = Opcodes();
const uint64_t kCaseCount = kPrefixSets.size() * kOpcodes.size() * 256;

Case MakeCase(uint64_t index) {
  const uint64_t last = index % 256;
  const uint64_t opcode = index / 256 % kOpcodes.size();
  const uint64_t set = index / 256 / kOpcodes.size();
  Case c{};
  for (uint8_t p : kPrefixSets[set]) c.bytes[c.length++] = p;
  for (uint8_t b : kOpcodes[opcode]) c.bytes[c.length++] = b;
  c.bytes[c.length++] = static_cast<uint8_t>(last);
  return c;
}

std::string Hex(const Case& c) {
  std::string text;
  char byte[4];
  for (int i = 0; i < c.length; ++i) {
    std::snprintf(byte, sizeof byte, "%s%02X", i ? " " : "", c.bytes[i]);
    text += byte;
  }
  return text;
}

bool OnInterrupt(uc_engine* uc, uint32_t, void*) {
  uc_emu_stop(uc);
  return true;
}

// Runs the cases [from, to), writing the index of each to `progress` before
// it runs; the process ends with exit code 0 after the last one.
[[noreturn]] void RunCases(uint64_t from, uint64_t to, std::atomic<uint64_t>* progress) {
  uc_engine* uc = nullptr;
  if (uc_open(UC_ARCH_X86, UC_MODE_16, &uc) != UC_ERR_OK) _exit(3);
  std::vector<uint8_t> memory(kMemory, 0);
  uc_mem_map_ptr(uc, 0, kMemory, UC_PROT_ALL, memory.data());
  uc_hook hook;
  uc_hook_add(uc, &hook, UC_HOOK_INTR, reinterpret_cast<void*>(&OnInterrupt), nullptr, 1, 0);
  for (uint64_t i = from; i < to; ++i) {
    progress->store(i);
    const Case c = MakeCase(i);
    std::fill(memory.begin() + kCodeAt, memory.begin() + kCodeAt + 32, kHlt);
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

// One worker's share of the cases and where it has got to.
struct Worker {
  uint64_t next = 0, end = 0;
  pid_t pid = 0;
  std::atomic<uint64_t>* progress = nullptr;
  uint64_t seen = ~uint64_t{0};
  std::chrono::steady_clock::time_point seen_at;
};

void Start(Worker& w) {
  w.progress->store(w.next);
  w.seen = ~uint64_t{0};
  w.seen_at = std::chrono::steady_clock::now();
  w.pid = fork();
  if (w.pid == 0) {
    // The emulator's abort message is not wanted on the terminal.
    if (!freopen("/dev/null", "w", stderr)) _exit(3);
    RunCases(w.next, w.end, w.progress);
  }
}

// Looks at a running worker: notes the case it ended on or hangs in, and
// starts the next worker after it. False once its share is done.
bool Check(Worker& w, std::vector<std::pair<uint64_t, bool>>& found) {
  int status = 0;
  const pid_t ended = waitpid(w.pid, &status, WNOHANG);
  const uint64_t at = w.progress->load();
  if (ended == 0) {
    const auto now = std::chrono::steady_clock::now();
    if (at != w.seen) {
      w.seen = at;
      w.seen_at = now;
      return true;
    }
    if (now - w.seen_at < kHangAfter) return true;
    kill(w.pid, SIGKILL);
    waitpid(w.pid, &status, 0);
    found.push_back({at, true});
  } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    return false;
  } else {
    found.push_back({at, false});
  }
  w.next = at + 1;
  if (w.next >= w.end) return false;
  Start(w);
  return true;
}

// Whether the runner refuses every aborting case; says how many cases it
// refuses that do not abort (an 8086 program has none of them either).
bool CompareWithTheRunner(const std::vector<std::pair<uint64_t, bool>>& found) {
  std::vector<bool> aborts(kCaseCount, false);
  for (const auto& entry : found) aborts[entry.first] = true;
  uint64_t let_through = 0, refused_anyway = 0;
  for (uint64_t i = 0; i < kCaseCount; ++i) {
    Case c = MakeCase(i);
    const int length = c.length;
    std::fill(c.bytes + length, c.bytes + sizeof c.bytes, kHlt);
    const bool refused = !dosrun::EmulatorAbortsOn(c.bytes, sizeof c.bytes).empty();
    if (aborts[i] && !refused) {
      c.length = length;
      std::fprintf(stderr, "not refused by the runner: %s\n", Hex(c).c_str());
      ++let_through;
    }
    if (!aborts[i] && refused) ++refused_anyway;
  }
  std::fprintf(stderr, "the runner lets %llu of them through and refuses %llu other cases\n",
               static_cast<unsigned long long>(let_through),
               static_cast<unsigned long long>(refused_anyway));
  return let_through == 0;
}

}  // namespace

int main(int argc, char** argv) {
  int jobs = 4;
  if (argc == 3 && std::strcmp(argv[1], "--jobs") == 0) jobs = std::max(1, std::atoi(argv[2]));
  const auto began = std::chrono::steady_clock::now();
  auto* progress = static_cast<std::atomic<uint64_t>*>(
      mmap(nullptr, sizeof(std::atomic<uint64_t>) * static_cast<size_t>(jobs),
           PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  if (progress == MAP_FAILED) return 3;
  std::vector<Worker> workers(static_cast<size_t>(jobs));
  // Contiguous shares of equal length.
  const uint64_t share =
      (kCaseCount + static_cast<uint64_t>(jobs) - 1) / static_cast<uint64_t>(jobs);
  std::vector<bool> running(workers.size(), false);
  for (size_t i = 0; i < workers.size(); ++i) {
    Worker& w = workers[i];
    w.next = std::min<uint64_t>(kCaseCount, share * i);
    w.end = std::min<uint64_t>(kCaseCount, w.next + share);
    w.progress = new (&progress[i]) std::atomic<uint64_t>(w.next);
    if (w.next < w.end) {
      Start(w);
      running[i] = true;
    }
  }
  std::vector<std::pair<uint64_t, bool>> found;
  while (std::find(running.begin(), running.end(), true) != running.end()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (size_t i = 0; i < workers.size(); ++i) {
      if (running[i]) running[i] = Check(workers[i], found);
    }
  }
  std::sort(found.begin(), found.end());
  for (const auto& [index, hang] : found) {
    std::printf("%s%s\n", Hex(MakeCase(index)).c_str(), hang ? " hang" : "");
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::fprintf(stderr, "%llu cases, %zu abort the emulator, %.0f s with %d jobs\n",
               static_cast<unsigned long long>(kCaseCount), found.size(), seconds, jobs);
  return CompareWithTheRunner(found) ? 0 : 1;
}
