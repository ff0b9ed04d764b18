/*
 * Builds the complete MZ file in memory from a program whose segments and items already have their
 * places. The order of the steps matters: the image is made and trimmed first and the relocations
 * are collected, because the header's size depends on their number and the page and memory fields
 * depend on the trimmed image. The header bytes are then written out and the image is appended
 * directly behind them.
 */
#include "mz_writer.hpp"

namespace dosasm {
namespace {

// MZ words are little-endian: 1234h is stored as 34h, 12h.
void putWord(std::vector<uint8_t>& out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value & 0xFF));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

// The load image up to its last initialized byte; `total` receives its full size.
std::vector<uint8_t> loadImage(const Program& program, uint32_t& total) {
  std::vector<uint8_t> image;
  uint32_t initializedEnd = 0;
  total = 0;
  // In link order the segments' start addresses rise, so the image only grows and `total` ends as
  // the end of the last segment. Gaps left by alignment are filled with zeros.
  for (int index : program.linkOrder) {
    const Segment& segment = program.segments[index];
    total = segment.start + segment.size;
    image.resize(total, 0);
    for (const Item& item : segment.items) {
      if (item.bytes.empty()) continue;
      const uint32_t at = segment.start + item.offset;
      std::copy(item.bytes.begin(), item.bytes.end(), image.begin() + at);
      // Uninitialized data does not move the end, so it is cut off only when nothing initialized
      // follows it. With 16 bytes of code and then 256 bytes of '?' data, `total` is 272 and the
      // image keeps 16.
      if (item.isInstruction || item.initialized) {
        initializedEnd = at + static_cast<uint32_t>(item.bytes.size());
      }
    }
  }
  image.resize(initializedEnd);
  return image;
}

// Each entry names a word by its offset and the frame of its segment; the loader adds the load
// segment to that word.
std::vector<Relocation> relocations(const Program& program) {
  std::vector<Relocation> table;
  for (int index : program.linkOrder) {
    const Segment& segment = program.segments[index];
    for (const SegmentFixup& fixup : segment.fixups) {
      table.push_back({static_cast<uint16_t>(fixup.offset), program.frameOf(index)});
    }
  }
  return table;
}

// Returns -1 both for no stack segment and for a second one. A missing one has no line of its own,
// so it is reported at the program's end line.
int stackSegment(const Program& program, Diagnostics& diagnostics) {
  int found = -1;
  for (size_t i = 0; i < program.segments.size(); ++i) {
    if (!program.segments[i].isStack) continue;
    if (found >= 0) {
      diagnostics.push_back({program.segments[i].line, "a second stack segment"});
      return -1;
    }
    found = static_cast<int>(i);
  }
  if (found < 0) diagnostics.push_back({program.endLine, "no segment is declared 'stack'"});
  return found;
}

const Symbol* entryPoint(const Program& program, Diagnostics& diagnostics) {
  const Symbol* entry = program.find(program.entryName);
  if (!entry || entry->kind == SymbolKind::Segment || entry->kind == SymbolKind::Variable) {
    diagnostics.push_back(
        {program.endLine, "the entry point '" + program.entryName + "' is not a code label"});
    return nullptr;
  }
  return entry;
}

std::vector<uint8_t> headerBytes(const MzHeader& h, const std::vector<Relocation>& table) {
  // The signature and the 13 words below take 28 bytes, which is 1Ch, the default of
  // `relocationTable`; the table therefore starts right behind them. The order of the fields is
  // the file format.
  std::vector<uint8_t> out{'M', 'Z'};
  for (uint16_t field :
       {h.lastPageBytes, h.pages, h.relocations, h.headerParagraphs, h.minAlloc, h.maxAlloc, h.ss,
        h.sp, h.checksum, h.ip, h.cs, h.relocationTable, h.overlay}) {
    putWord(out, field);
  }
  for (const Relocation& r : table) {
    putWord(out, r.offset);
    putWord(out, r.segment);
  }
  out.resize(static_cast<size_t>(h.headerParagraphs) * 16, 0);
  return out;
}

}  // namespace

bool buildExecutable(const Program& program, Executable& exe, Diagnostics& diagnostics) {
  // Both lookups run before either result is tested, so one run can report both errors.
  const int stack = stackSegment(program, diagnostics);
  const Symbol* entry = entryPoint(program, diagnostics);
  if (stack < 0 || !entry) return false;
  uint32_t total = 0;
  exe.image = loadImage(program, total);
  exe.relocations = relocations(program);
  if (exe.relocations.size() > 0xFFFF) {
    diagnostics.push_back({program.endLine, "too many segment relocations"});
    return false;
  }
  MzHeader& h = exe.header;
  h.relocations = static_cast<uint16_t>(exe.relocations.size());
  // Rounds up to 16-byte paragraphs: two relocations need 28 + 8 = 36 bytes, so 3 paragraphs, and
  // headerBytes pads to 48.
  h.headerParagraphs = static_cast<uint16_t>((h.relocationTable + 4 * h.relocations + 15) / 16);
  const uint32_t fileSize = h.headerParagraphs * 16u + static_cast<uint32_t>(exe.image.size());
  // A file of 1000 bytes gives 488 bytes in the last page and 2 pages; one of 1024 gives 0 and 2.
  h.lastPageBytes = static_cast<uint16_t>(fileSize % 512);
  h.pages = static_cast<uint16_t>((fileSize + 511) / 512);
  h.minAlloc = static_cast<uint16_t>((total - exe.image.size() + 15) / 16);
  h.ss = program.frameOf(stack);
  // The stack starts at the end of its segment and grows down. A full 65536 bytes wraps to 0, and
  // the first push then goes to FFFEh.
  h.sp = static_cast<uint16_t>(program.segments[stack].size);
  h.cs = program.frameOf(entry->segment);
  h.ip = static_cast<uint16_t>(program.offsetOf(*entry));
  exe.file = headerBytes(h, exe.relocations);
  exe.file.insert(exe.file.end(), exe.image.begin(), exe.image.end());
  return true;
}

}  // namespace dosasm
