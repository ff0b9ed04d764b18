// Last step: the DOS MZ executable, made of a header with the relocation table and the load
// image of the segments placed by the layout.
#pragma once

#include <cstdint>
#include <vector>

#include "program.hpp"

namespace dosasm {

// The header fields that the loader reads, in the order they stand in the file.
struct MzHeader {
  uint16_t lastPageBytes = 0;  // bytes used in the last 512-byte page, 0 for a full one
  uint16_t pages = 0;          // 512-byte pages of the file, header included
  uint16_t relocations = 0;
  uint16_t headerParagraphs = 0;
  uint16_t minAlloc = 0;  // paragraphs needed beyond the image (trailing '?' data)
  uint16_t maxAlloc = 0xFFFF;
  uint16_t ss = 0;
  uint16_t sp = 0;
  uint16_t checksum = 0;
  uint16_t ip = 0;
  uint16_t cs = 0;
  uint16_t relocationTable = 0x1C;
  uint16_t overlay = 0;
};

struct Relocation {
  uint16_t offset = 0;
  uint16_t segment = 0;
};

struct Executable {
  MzHeader header;
  std::vector<Relocation> relocations;
  std::vector<uint8_t> image;  // what is loaded, without the trailing uninitialized part
  std::vector<uint8_t> file;   // the whole file
};

// Needs a laid-out program without errors; reports a missing stack segment or entry point.
bool buildExecutable(const Program& program, Executable& exe, Diagnostics& diagnostics);

}  // namespace dosasm
