// The assembled file as the passes see it: segments holding data and instructions, the
// names defined in them, and where each item ends up.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "operand_parser.hpp"
#include "registers.hpp"

namespace dosasm {

enum class SymbolKind { Segment, Label, Procedure, Variable };
enum class Distance { Near, Far };

struct Symbol {
  std::string name;  // as first written
  int line = 0;
  SymbolKind kind = SymbolKind::Label;
  int segment = -1;  // the segment it lies in (a segment symbol: itself)
  size_t item = 0;   // index of the item it stands in front of
  int size = 0;      // variables: 1 (db) or 2 (dw)
  Distance distance = Distance::Near;
};

// An operand after its names have been looked up.
enum class OperandKind { Register, Immediate, Memory, Target };

struct Operand {
  OperandKind kind = OperandKind::Immediate;
  Register reg;                    // Register
  const Symbol* symbol = nullptr;  // Immediate (offset), Memory (displacement), Target
  int64_t constant = 0;            // added to the symbol's offset
  int segmentValue = -1;           // Immediate: the frame of this segment (relocated by DOS)
  int size = 0;                    // Memory: 0 (not known), 1 or 2 bytes
  std::vector<Register> regs;      // Memory: base and index registers
  int prefix = 0;                  // Memory: segment override byte, 0 for none
  bool shortJump = false;          // Target written "short NAME"
};

struct Instruction {
  std::string mnemonic;  // upper case
  std::vector<OperandSyntax> syntax;
  std::vector<Operand> operands;           // filled when names are resolved
  Distance procDistance = Distance::Near;  // of the procedure it stands in
  int assume = 0;                          // index into Program::assumes
  bool nearJump = false;                   // a jmp that needs the 3-byte form
};

struct Item {
  int line = 0;
  bool isInstruction = false;
  std::vector<uint8_t> bytes;  // data bytes, or the encoded instruction
  bool initialized = true;     // false for data made only of '?'
  Instruction instruction;
  uint32_t offset = 0;
};

struct SegmentFixup {
  uint32_t offset = 0;  // within the segment that holds the word
  int target = 0;       // segment whose frame the word holds
};

struct Segment {
  std::string name;
  int line = 0;
  std::string className;
  bool isStack = false;
  uint32_t alignment = 16;
  std::vector<Item> items;
  uint32_t size = 0;      // after layout
  uint32_t start = 0;     // offset in the load image, after layout
  bool tooLarge = false;  // already reported as larger than 65536 bytes
  std::vector<SegmentFixup> fixups;
};

// What an assume line says: for each segment register (by register number ES, CS, SS, DS)
// the segment it addresses, -1 for none.
struct AssumeTable {
  std::array<std::string, 4> names;  // as written; empty for "nothing"
  std::array<int, 4> segments{-1, -1, -1, -1};
  int line = 0;
};

struct Program {
  std::vector<Segment> segments;
  std::map<std::string, Symbol> symbols;  // keyed by upper-case name
  std::vector<AssumeTable> assumes;
  std::string entryName;
  int endLine = 0;
  std::vector<int> linkOrder;  // segment indices in the order of the load image

  const Symbol* find(const std::string& name) const;
  uint32_t offsetOf(const Symbol& symbol) const;
  uint16_t frameOf(int segment) const {
    return static_cast<uint16_t>(segments[segment].start / 16);
  }
};

struct Diagnostic {
  int line = 0;
  std::string message;
};

// The errors of one run, in line order (errors of one line in the order they were found):
// the first kKept of them, and how many more there were. However many lines are faulty,
// what is kept stays small.
class Diagnostics {
 public:
  static constexpr size_t kKept = 20;

  void push_back(Diagnostic diagnostic);
  // Sorts by line and keeps the first kKept; called when the passes are done.
  void settle();

  bool empty() const { return kept_.empty(); }
  size_t size() const { return kept_.size(); }
  const Diagnostic& operator[](size_t i) const { return kept_[i]; }
  const Diagnostic& front() const { return kept_.front(); }
  std::vector<Diagnostic>::const_iterator begin() const { return kept_.begin(); }
  std::vector<Diagnostic>::const_iterator end() const { return kept_.end(); }
  // Errors found beyond those kept.
  uint64_t more() const { return more_; }

 private:
  std::vector<Diagnostic> kept_;
  uint64_t more_ = 0;
};

}  // namespace dosasm
