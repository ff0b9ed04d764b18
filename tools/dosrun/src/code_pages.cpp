/*
 * Keeps a flag for each 4 KB page of emulated memory: NoteCodeFetch sets it, nothing here clears
 * it, and MayHoldCode reads it, answering true for addresses past the last page.
 */
#include "code_pages.hpp"

#include <atomic>

namespace dosrun {
namespace {

constexpr uint64_t kPageBits = 12;
constexpr uint64_t kPages = 0x110000 >> kPageBits;  // the emulated memory
std::atomic<bool> fetched[kPages];

}  // namespace

void NoteCodeFetch(uint64_t address) {
  const uint64_t page = address >> kPageBits;
  if (page < kPages) fetched[page].store(true, std::memory_order_relaxed);
}

bool MayHoldCode(uint64_t address) {
  const uint64_t page = address >> kPageBits;
  return page >= kPages || fetched[page].load(std::memory_order_relaxed);
}

}  // namespace dosrun
