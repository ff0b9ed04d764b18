// dosasm as a WebAssembly module: assembles ExitAsm.asm text into an MZ
// executable in memory. The result stays until the next call.
#include <cstdint>
#include <string>
#include <vector>

#include "assembler.hpp"

namespace {

std::vector<std::uint8_t> executable;
std::string messages;  // one "(line): error: message" line per diagnostic

}  // namespace

extern "C" {

// Returns 0 when the text assembled (the executable is ready), else 1.
int dosasm_assemble(const char* text, int size) {
  const dosasm::Assembly result =
      dosasm::assemble(std::string_view(text, static_cast<std::size_t>(size)));
  executable.clear();
  messages.clear();
  for (const auto& d : result.diagnostics) {
    messages += "(" + std::to_string(d.line) + "): error: " + d.message + "\n";
  }
  if (!result.ok()) return 1;
  executable = result.exe.file;
  return 0;
}

const std::uint8_t* dosasm_exe_data() { return executable.data(); }
int dosasm_exe_size() { return static_cast<int>(executable.size()); }
const char* dosasm_messages_data() { return messages.data(); }
int dosasm_messages_size() { return static_cast<int>(messages.size()); }

}  // extern "C"
