#include "layout.hpp"

#include <string>

#include "encoder.hpp"
#include "lexer.hpp"

namespace dosasm {
namespace {

constexpr uint32_t kSegmentLimit = 65536;

uint32_t alignUp(uint32_t value, uint32_t alignment) {
  return (value + alignment - 1) / alignment * alignment;
}

// A jmp whose target stands on this line or an earlier one, in the same segment.
bool isBackwardJump(const Instruction& in, int segment, size_t index) {
  const Symbol& target = *in.operands[0].symbol;
  return target.segment == segment && target.item <= index;
}

// Decides the jmp form: its target is known when it lies behind, otherwise 3 bytes are kept.
void chooseJumpSize(Instruction& in, const Program& program, int segment, size_t index,
                    uint32_t here) {
  if (!isSizedJump(in)) return;
  if (!isBackwardJump(in, segment, index)) {
    in.nearJump = true;
    return;
  }
  const int64_t displacement = static_cast<int64_t>(program.offsetOf(*in.operands[0].symbol)) +
                               in.operands[0].constant - (here + 2);
  in.nearJump = displacement < -128 || displacement > 127;
}

// Gives the items of one segment their offsets. Instruction sizes do not depend on the
// offsets of later items, so one walk in order settles them.
void placeItems(Program& program, int segmentIndex, Diagnostics& diagnostics) {
  Segment& segment = program.segments[segmentIndex];
  uint32_t here = 0;
  bool tooLarge = segment.tooLarge;
  for (size_t i = 0; i < segment.items.size(); ++i) {
    Item& item = segment.items[i];
    item.offset = here;
    if (item.isInstruction && !item.instruction.mnemonic.empty()) {
      chooseJumpSize(item.instruction, program, segmentIndex, i, here);
      item.bytes = encodeInstruction(item.instruction, program, segmentIndex, here, true).bytes;
    }
    here += static_cast<uint32_t>(item.bytes.size());
    if (here > kSegmentLimit && !tooLarge) {
      diagnostics.push_back({item.line, "segment " + segment.name + " is larger than 65536 bytes"});
      tooLarge = true;
    }
  }
  segment.size = here;
}

// Segments of one class lie next to each other, the classes in the order they first
// appear, as the DOS linker places them.
std::vector<int> linkOrder(const Program& program) {
  std::vector<int> order;
  std::vector<bool> placed(program.segments.size(), false);
  for (size_t i = 0; i < program.segments.size(); ++i) {
    if (placed[i]) continue;
    for (size_t j = i; j < program.segments.size(); ++j) {
      if (!placed[j] &&
          upper(program.segments[j].className) == upper(program.segments[i].className)) {
        order.push_back(static_cast<int>(j));
        placed[j] = true;
      }
    }
  }
  return order;
}

void placeSegments(Program& program) {
  program.linkOrder = linkOrder(program);
  uint32_t start = 0;
  for (int index : program.linkOrder) {
    Segment& segment = program.segments[index];
    start = alignUp(start, segment.alignment);
    segment.start = start;
    start += segment.size;
  }
}

void encodeItems(Program& program, Diagnostics& diagnostics, bool checkReach) {
  for (size_t s = 0; s < program.segments.size(); ++s) {
    Segment& segment = program.segments[s];
    segment.fixups.clear();
    for (Item& item : segment.items) {
      if (!item.isInstruction || item.instruction.mnemonic.empty()) continue;
      Encoded encoded =
          encodeInstruction(item.instruction, program, static_cast<int>(s), item.offset, false);
      if (!encoded.error.empty()) {
        if (checkReach || !encoded.outOfReach) diagnostics.push_back({item.line, encoded.error});
        continue;
      }
      if (encoded.bytes.size() != item.bytes.size()) {
        diagnostics.push_back({item.line, "internal error: the instruction changed its size"});
        continue;
      }
      item.bytes = std::move(encoded.bytes);
      for (const SegmentFixup& fixup : encoded.fixups) {
        segment.fixups.push_back({item.offset + fixup.offset, fixup.target});
      }
    }
  }
}

}  // namespace

void layOutProgram(Program& program, Diagnostics& diagnostics, bool checkReach) {
  for (size_t s = 0; s < program.segments.size(); ++s) {
    placeItems(program, static_cast<int>(s), diagnostics);
  }
  placeSegments(program);
  encodeItems(program, diagnostics, checkReach);
}

}  // namespace dosasm
