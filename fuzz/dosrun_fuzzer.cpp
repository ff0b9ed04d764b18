// libFuzzer target over dosrun: every input is an MZ file followed by the
// keys typed, its last byte the number of key bytes before it. Each run must
// end with one of dosrun's documented exit codes: 2 for a file it cannot load,
// the program's own return code (0 to 255) when it ends through DOS, 3 to 7
// for the other ends (unsupported service, invalid instruction, step limit,
// division by zero, keys exhausted), each with its message. The step limit is
// small here (a step may still print 64 KB of text), so every run ends within
// seconds; a hang is a timeout of libFuzzer.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "keys.hpp"
#include "machine.hpp"
#include "mz_image.hpp"

namespace {

constexpr uint64_t kSteps = 1'000;
constexpr uint32_t kReadsAfterEnd = 20;

// The CPU emulator aborts the process on FF /3 and FF /5 with a register
// operand (a far call or jump through a register, which the 8086 does not
// have); dosrun's main program catches that abort and ends with exit code 4
// (tools/dosrun/tests/far_jump_through_register.asm). Images that hold those
// two bytes are not run here.
bool HoldsEmulatorAbort(const std::vector<uint8_t>& module) {
  for (size_t i = 0; i + 1 < module.size(); ++i) {
    const uint8_t modrm = module[i + 1];
    const int reg = modrm >> 3 & 7;
    if (module[i] == 0xFF && modrm >= 0xC0 && (reg == 3 || reg == 5)) return true;
  }
  return false;
}

[[noreturn]] void Fail(const char* what, int code) {
  std::fprintf(stderr, "dosrun run: %s (exit code %d)\n", what, code);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t key_bytes = std::min<size_t>(data[size - 1], size - 1);
  const size_t file_bytes = size - 1 - key_bytes;
  const std::vector<uint8_t> file(data, data + file_bytes);
  const std::string keys(reinterpret_cast<const char*>(data) + file_bytes, key_bytes);
  dosrun::MzImage image;
  std::string error;
  if (!dosrun::ParseMz(file, image, error)) {
    if (error.empty()) Fail("a file refused without a reason", 2);
    return 0;
  }
  if (HoldsEmulatorAbort(image.module)) return 0;
  dosrun::TextKeys source(keys);
  uint64_t printed = 0;
  dosrun::Machine machine(source, [&](const uint8_t*, size_t n) { printed += n; });
  if (!machine.Load(image, error)) {
    if (error.empty()) Fail("a program not loaded without a reason", 2);
    return 0;
  }
  dosrun::Limits limits;
  limits.max_steps = kSteps;
  limits.max_reads_after_end = kReadsAfterEnd;
  const dosrun::Outcome outcome = machine.Run(limits);
  const int code = dosrun::ExitCodeOf(outcome.stop, outcome.program_code);
  if (outcome.stop == dosrun::Stop::kExited) {
    if (code < 0 || code > 255) Fail("a return code outside 0..255", code);
    if (!outcome.message.empty()) Fail("a message after a normal end", code);
  } else {
    if (code < 3 || code > 7) Fail("an end without its exit code", code);
    if (outcome.message.empty()) Fail("an end without a message", code);
  }
  return 0;
}
