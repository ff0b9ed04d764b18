// Helpers shared by the dosasm tests: a small program frame around the lines under test,
// access to the assembled items, and a Capstone disassembler for 16-bit code.
#pragma once

#include <capstone/capstone.h>

#include <cstdint>
#include <string>
#include <vector>

#include "assembler.hpp"

namespace dosasm::testing {

// A complete program: a 32-byte stack segment at 0, the data lines in DataSg (at 20h, frame
// 2), then CodeSg with the far procedure Far1 (a lone ret at offset 0) and the far procedure
// Begin at offset 1, whose first line is the label Back, then the code lines, then the label
// Ahead and a ret. The line number of the first code line is kFirstCodeLine plus the
// number of data lines.
inline constexpr int kFirstCodeLine = 15;

inline std::string frame(const std::vector<std::string>& data,
                         const std::vector<std::string>& code) {
  std::string text =
      "Title         Test\r\n"
      ";-------------------------------------------\r\n"
      "StackSg       segment  para stack 'Stack'\r\n"
      "                   dw  16 dup(?)\r\n"
      "StackSg       ends\r\n"
      "DataSg        segment  para 'Data'\r\n";
  for (const auto& line : data) text += line + "\r\n";
  text +=
      "DataSg        ends\r\n"
      "CodeSg        segment  para 'Code'\r\n"
      "               assume  CS:CodeSg,DS:DataSg,SS:StackSg\r\n"
      "Far1             proc  far\r\n"
      "                  ret\r\n"
      "Far1             endp\r\n"
      "Begin            Proc  far\r\n"
      "Back:\r\n";
  for (const auto& line : code) text += line + "\r\n";
  text +=
      "Ahead:\r\n"
      "                  ret\r\n"
      "Begin            endp\r\n"
      "CodeSg           ends\r\n"
      "                  end Begin";
  return text;
}

// The data of most tests: bv (byte) at 0, wv (word) at 1, arr (10 words) at 3,
// barr (4 bytes) at 17h, txt ('ab','$') at 1Bh; DataSg is 30 bytes, CodeSg starts at 40h.
inline std::vector<std::string> standardData() {
  return {"                   bv  db  0", "                   wv  dw  00",
          "                  arr  dw  10 dup(0)", "                 barr  db  4 dup(0)",
          "                  txt  db  'ab','$'"};
}

inline const Item* itemAtLine(const Assembly& assembly, int line) {
  for (const auto& segment : assembly.program.segments) {
    for (const auto& item : segment.items) {
      if (item.line == line) return &item;
    }
  }
  return nullptr;
}

inline std::string hex(const std::vector<uint8_t>& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string text;
  for (uint8_t b : bytes) {
    if (!text.empty()) text += ' ';
    text += digits[b >> 4];
    text += digits[b & 15];
  }
  return text;
}

inline std::string diagnosticsText(const Assembly& assembly) {
  std::string text;
  for (const auto& d : assembly.diagnostics) {
    text += '(';
    text += std::to_string(d.line);
    text += "): ";
    text += d.message;
    text += '\n';
  }
  return text;
}

struct Disassembled {
  std::string text;  // "mnemonic operands" as Capstone prints them
  size_t size = 0;   // bytes the instruction took
};

// Disassembles the first instruction of the bytes, as if they stood at `address`.
inline Disassembled disassemble(const std::vector<uint8_t>& bytes, uint64_t address) {
  Disassembled result;
  csh handle;
  if (cs_open(CS_ARCH_X86, CS_MODE_16, &handle) != CS_ERR_OK) return result;
  cs_insn* insn = nullptr;
  const size_t count = cs_disasm(handle, bytes.data(), bytes.size(), address, 1, &insn);
  if (count == 1) {
    result.text = insn[0].mnemonic;
    if (insn[0].op_str[0] != '\0') result.text += std::string(" ") + insn[0].op_str;
    result.size = insn[0].size;
  }
  if (count) cs_free(insn, count);
  cs_close(&handle);
  return result;
}

}  // namespace dosasm::testing
