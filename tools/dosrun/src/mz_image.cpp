/*
 * Turns the bytes of an MZ file into a load module, start registers and a list of relocations.
 * ParseMz first copies the header words, then checks sizes in an order where each test relies on
 * the one before, and only then cuts out the module and reads the relocation table. When it
 * returns false, the image may already hold some header fields.
 */
#include "mz_image.hpp"

namespace dosrun {
namespace {

// Words are stored low byte first. The caller must make sure that at + 1 is inside the file, as
// nothing here checks it.
uint16_t Word(const std::vector<uint8_t>& file, size_t at) {
  return static_cast<uint16_t>(file[at] | (file[at + 1] << 8));
}

}  // namespace

bool ParseMz(const std::vector<uint8_t>& file, MzImage& image, std::string& error) {
  constexpr size_t kHeaderFields = 0x1C;
  if (file.size() < kHeaderFields) {
    error = "file too short for an MZ header (" + std::to_string(file.size()) + " bytes)";
    return false;
  }
  const bool signature = (file[0] == 'M' && file[1] == 'Z') || (file[0] == 'Z' && file[1] == 'M');
  if (!signature) {
    error = "not an MZ executable (no \"MZ\" signature)";
    return false;
  }
  const uint16_t last_page_bytes = Word(file, 0x02);
  const uint16_t pages = Word(file, 0x04);
  const uint16_t relocation_count = Word(file, 0x06);
  const uint16_t header_paragraphs = Word(file, 0x08);
  image.min_alloc = Word(file, 0x0A);
  image.max_alloc = Word(file, 0x0C);
  image.ss = Word(file, 0x0E);
  image.sp = Word(file, 0x10);
  image.ip = Word(file, 0x14);
  image.cs = Word(file, 0x16);
  const uint16_t relocation_table = Word(file, 0x18);

  if (pages == 0 || last_page_bytes > 511) {
    error = "bad MZ header: " + std::to_string(pages) + " pages, " +
            std::to_string(last_page_bytes) + " bytes in the last page";
    return false;
  }
  // The page count includes the last, partly filled page: 3 pages with 100 bytes in the last give
  // 1536 - 412 = 1124 bytes, while 0 means that the last page is full.
  size_t image_size = static_cast<size_t>(pages) * 512;
  if (last_page_bytes != 0) image_size -= 512 - last_page_bytes;
  const size_t header_size = static_cast<size_t>(header_paragraphs) * 16;
  // Only a file that is too short fails; bytes after the image are left out of the module.
  if (image_size > file.size()) {
    error = "truncated MZ file: the header gives " + std::to_string(image_size) +
            " bytes, the file has " + std::to_string(file.size());
    return false;
  }
  if (header_size < kHeaderFields || header_size > image_size) {
    error = "bad MZ header: header of " + std::to_string(header_size) + " bytes in an image of " +
            std::to_string(image_size);
    return false;
  }
  // With the table inside the header and the header inside the file, the reads in the loop below
  // cannot pass the end of the file.
  const size_t table_end = static_cast<size_t>(relocation_table) + 4u * relocation_count;
  if (relocation_count != 0 && (relocation_table < kHeaderFields || table_end > header_size)) {
    error = "bad MZ header: the relocation table lies outside the header";
    return false;
  }
  image.module.assign(file.begin() + static_cast<std::ptrdiff_t>(header_size),
                      file.begin() + static_cast<std::ptrdiff_t>(image_size));
  image.relocations.clear();
  for (size_t i = 0; i < relocation_count; ++i) {
    const size_t at = relocation_table + 4 * i;
    Relocation r{Word(file, at), Word(file, at + 2)};
    // Computed in size_t, so it does not wrap at 64 KiB: segment 0x10 with offset 4 gives 260, and
    // both bytes of that word must be in the module.
    const size_t target = static_cast<size_t>(r.segment) * 16 + r.offset;
    if (target + 2 > image.module.size()) {
      error = "bad MZ file: relocation " + std::to_string(i) + " points outside the load module";
      return false;
    }
    image.relocations.push_back(r);
  }
  return true;
}

}  // namespace dosrun
