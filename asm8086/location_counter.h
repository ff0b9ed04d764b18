// The size of a code segment counted line by line as its text is written:
// each instruction line adds the bytes of the form the instruction table
// gives it. Labels count where they are defined, so a jump to a label behind
// is sized by its reach, and a jump to a name not yet seen takes the largest
// form an assembler may give it: a forward jmp 3 bytes (a label), a forward
// call 5 (it may be a far procedure). A line whose form the table does not
// know counts as the longest 8086 instruction, so the count is never below
// what an assembler lays out.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace asm8086 {

// The most bytes one 8086 instruction takes without prefixes.
inline constexpr std::uint32_t kLongestInstruction = 6;

class LocationCounter {
 public:
  LocationCounter();

  // A line of any kind, without its line end: segment, procedure, label,
  // data, directive, comment or instruction.
  void Line(std::string_view text);
  // An instruction line from its mnemonic on ("mov  AX,5"). Returns its
  // bytes when the same line takes as many wherever it stands in the code
  // segment; 0 when it does not, or counts nothing here.
  std::uint32_t Instruction(std::string_view text);
  // An instruction line as Instruction takes it whose mnemonic (of
  // "mnemonic_size" characters) is followed by two blanks and the name of
  // its target: a jump or call to a label or procedure. Counts as
  // Instruction does.
  void Jump(std::string_view text, std::size_t mnemonic_size);
  // An instruction line of fixed text, as Instruction takes it: "mnemonic"
  // and "operand" are the addresses of the constant texts it was written
  // from (null for no operand). The same addresses are the same text, so
  // the line is found again by them instead of by its text.
  void FixedInstruction(std::string_view text, const char* mnemonic, const char* operand);
  // A label defined here (its name without the ":").
  void Label(std::string_view name);
  // A data line's name and its directive (db, dw).
  void Data(std::string_view name, std::string_view directive);

  // Bytes of the code segment (the segment of class 'Code') so far.
  std::uint32_t code_bytes() const { return code_bytes_; }
  // Instruction lines counted as the longest instruction because the table
  // does not know their form.
  std::size_t unknown_lines() const { return unknown_lines_; }

  // What a name defined so far is.
  struct Name {
    enum Kind : std::uint8_t { kVariable, kSegment, kLabel, kProcedure } kind = kVariable;
    std::uint8_t bytes = 0;  // variables: 1 (db) or 2 (dw)
    bool far = false;        // procedures
    std::uint32_t offset = 0;
  };

 private:
  // Texts to values by open addressing; "Fold" compares without letter case.
  template <typename Value, bool Fold>
  class TextMap {
   public:
    TextMap() { slots_.resize(64); }
    Value* Find(std::string_view key);
    Value& Enter(std::string_view key);

   private:
    struct Slot {
      std::uint64_t head = 0;  // the key's first eight bytes (letter case folded)
      std::uint32_t hash = 0;  // the low bits of the key's hash, for growing
      std::uint32_t start = 0;
      std::uint16_t size = 0;
      bool used = false;
      Value value{};
    };
    static std::uint64_t Head(std::string_view key);
    static std::uint64_t Hash(std::string_view key, std::uint64_t head);
    bool Same(const Slot& slot, std::string_view key, std::uint64_t head) const;
    std::size_t Probe(std::string_view key, std::uint64_t head, std::uint64_t hash) const;
    void Grow();
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    std::string keys_;
  };
  enum class Segment { kNone, kData, kCode };
  std::uint32_t InstructionBytes(std::string_view mnemonic, std::string_view operands,
                                 bool& placed);
  bool NamedLine(std::string_view name, std::string_view rest);

  Segment segment_ = Segment::kNone;
  std::uint32_t code_bytes_ = 0;
  std::size_t unknown_lines_ = 0;
  TextMap<Name, true> names_;
  // Lines sized before whose size does not depend on where they stand: the
  // output repeats most instruction lines many times.
  TextMap<std::uint8_t, false> sized_lines_;
  // The same for lines of fixed text, by their texts' addresses: one place
  // for each pair, the last one sized there.
  struct FixedLine {
    const char* mnemonic = nullptr;
    const char* operand = nullptr;
    std::uint32_t bytes = 0;  // 0: none sized here
  };
  std::array<FixedLine, 512> fixed_lines_{};
};

}  // namespace asm8086
