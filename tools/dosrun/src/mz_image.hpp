// The MZ executable format as far as the runner needs it: the header fields
// that place the program in memory and the relocation table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dosrun {

struct Relocation {
  uint16_t offset = 0;
  uint16_t segment = 0;  // relative to the load segment
};

struct MzImage {
  std::vector<uint8_t> module;  // the load module: the file after its header
  std::vector<Relocation> relocations;
  uint16_t min_alloc = 0;  // paragraphs needed beyond the load module
  uint16_t max_alloc = 0;
  uint16_t ss = 0;  // relative to the load segment
  uint16_t sp = 0;
  uint16_t cs = 0;  // relative to the load segment
  uint16_t ip = 0;
};

// Reads an MZ file's bytes. On failure returns false and says why in `error`.
bool ParseMz(const std::vector<uint8_t>& file, MzImage& image, std::string& error);

}  // namespace dosrun
