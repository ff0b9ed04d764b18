// The size of the code segment as the assembler lays it out. The model reads
// the output file line by line (without line ends): the segment lines, the
// data names and their sizes, procedure heads, labels and the instruction
// lines this compiler writes. Each instruction is sized with the form the
// assembler picks (the accumulator forms, the sign-extended byte constant,
// a backward jmp within reach in 2 bytes and a forward one in 3, far calls to
// far procedures). A line it does not know counts as the longest 8086
// instruction, so the model never gives less than the assembler.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "scanner/text_list.h"

namespace tc {

// The most bytes one segment may hold.
inline constexpr std::uint32_t kSegmentLimit = 65536;
// The most bytes one 8086 instruction takes without prefixes.
inline constexpr std::uint32_t kLongestInstruction = 6;

class CodeSizeModel {
 public:
  // Takes the next line of the output.
  void AddLine(std::string_view line);
  // Bytes of the code segment (the segment of class 'Code') so far.
  std::uint32_t code_bytes() const { return code_bytes_; }
  // Instruction lines of the code segment that were counted as the longest
  // instruction because the model does not know their form.
  std::size_t unknown_lines() const { return unknown_lines_; }

  // What the model reads an operand as.
  struct Operand;

 private:
  enum class Segment { kNone, kData, kCode };
  struct Name {
    enum Kind { kVariable, kSegment, kLabel, kProcedure } kind = kVariable;
    int bytes = 0;             // variables: 1 (db) or 2 (dw)
    bool far = false;          // procedures
    std::uint32_t offset = 0;  // labels and procedures
  };

  // The bytes of one instruction, 0 for a form the model does not know;
  // "placed" tells whether they depend on where the line stands (jumps, calls).
  std::uint32_t InstructionBytes(std::string_view mnemonic, std::string_view operands,
                                 bool& placed) const;
  Operand Classify(std::string_view text) const;
  Operand ClassifyNamed(std::string_view text) const;
  std::uint32_t JumpBytes(bool call, std::string_view operand) const;
  bool AddNamedLine(std::string_view name, std::string_view rest);
  const Name* Find(std::string_view name) const;
  Name& Enter(std::string_view name);

  Segment segment_ = Segment::kNone;
  std::uint32_t code_bytes_ = 0;
  std::size_t unknown_lines_ = 0;
  // Names in any letter case, and what they are.
  TextList names_{true};
  std::vector<Name> name_entries_;
  // Lines sized before whose size does not depend on where they stand: the
  // output repeats most instruction lines many times.
  TextList sized_lines_;
  std::vector<std::uint8_t> line_bytes_;
};

}  // namespace tc
