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

#include "decode.hpp"
#include "keys.hpp"
#include "machine.hpp"
#include "mz_image.hpp"

namespace {

constexpr uint64_t kSteps = 1'000;
constexpr uint32_t kReadsAfterEnd = 20;

// The machine refuses the encodings the CPU emulator aborts on when it is
// about to translate them (decode.hpp); an image that holds one anywhere is
// not run here all the same, so that code reached only by a jump into the
// middle of an instruction cannot crash the fuzzer.
bool HoldsEmulatorAbort(const std::vector<uint8_t>& module) {
  for (size_t i = 0; i < module.size(); ++i) {
    if (!dosrun::EmulatorAbortsOn(module.data() + i, module.size() - i).empty()) return true;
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
