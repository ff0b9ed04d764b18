// libFuzzer target over dosasm: every input is one assembler text. dosasm must
// never crash or hang on it, and when it accepts the text, every instruction
// it encoded must read back through Capstone, an independent 8086 decoder, as
// one instruction of the same length with the mnemonic of the source line
// (or the name Capstone gives that instruction, as for CBW, which it calls
// cwde). So the instruction table is
// checked against the decoder on every input. Any difference aborts with the
// line, its bytes and Capstone's reading.
#include <capstone/capstone.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "assembler.hpp"

namespace {

// Capstone's names for the mnemonics dosasm takes under another name.
const std::map<std::string, std::set<std::string>>& OtherNames() {
  static const std::map<std::string, std::set<std::string>> names = {
      {"JC", {"jb"}},
      {"JNAE", {"jb"}},
      {"JNB", {"jae"}},
      {"JNC", {"jae"}},
      {"JZ", {"je"}},
      {"JNZ", {"jne"}},
      {"JNA", {"jbe"}},
      {"JNBE", {"ja"}},
      {"JPE", {"jp"}},
      {"JPO", {"jnp"}},
      {"JNGE", {"jl"}},
      {"JNL", {"jge"}},
      {"JNG", {"jle"}},
      {"JNLE", {"jg"}},
      {"LOOPZ", {"loope"}},
      {"LOOPNZ", {"loopne"}},
      {"SAL", {"shl"}},
      {"XLAT", {"xlatb"}},
      {"RETN", {"ret"}},
      {"INT", {"int", "int3"}},
      {"JMP", {"jmp", "ljmp"}},
      {"CALL", {"call", "lcall"}},
      {"XCHG", {"xchg", "nop"}},
      // Capstone names these by their 32-bit forms in 16-bit code too.
      {"CBW", {"cbw", "cwde"}},
      {"CWD", {"cwd", "cdq"}},
  };
  return names;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

bool SameInstruction(const dosasm::Instruction& in, const std::string& read) {
  if (in.mnemonic == "RET")
    return read == (in.procDistance == dosasm::Distance::Far ? "retf" : "ret");
  auto other = OtherNames().find(in.mnemonic);
  if (other != OtherNames().end()) return other->second.contains(read);
  return read == Lower(in.mnemonic);
}

[[noreturn]] void Fail(const dosasm::Item& item, const std::string& what) {
  std::fprintf(stderr, "line %d: %s %s; bytes", item.line, item.instruction.mnemonic.c_str(),
               what.c_str());
  for (uint8_t b : item.bytes) std::fprintf(stderr, " %02X", b);
  std::fprintf(stderr, "\n");
  std::abort();
}

csh Decoder() {
  static csh handle = [] {
    csh h = 0;
    if (cs_open(CS_ARCH_X86, CS_MODE_16, &h) != CS_ERR_OK) std::abort();
    return h;
  }();
  return handle;
}

void CheckInstruction(const dosasm::Item& item, uint32_t address) {
  cs_insn* read = nullptr;
  const size_t count =
      cs_disasm(Decoder(), item.bytes.data(), item.bytes.size(), address, 1, &read);
  if (count != 1) Fail(item, "does not decode");
  const std::string mnemonic = read->mnemonic;
  const std::string text = mnemonic + " " + read->op_str;
  const size_t size = read->size;
  cs_free(read, count);
  if (size != item.bytes.size()) {
    Fail(item, "decodes as " + text + " of " + std::to_string(size) + " bytes");
  }
  if (!SameInstruction(item.instruction, mnemonic)) Fail(item, "decodes as " + text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const dosasm::Assembly result =
      dosasm::assemble(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!result.ok()) return 0;
  for (const dosasm::Segment& segment : result.program.segments) {
    for (const dosasm::Item& item : segment.items) {
      if (item.isInstruction) CheckInstruction(item, item.offset);
    }
  }
  return 0;
}
