// The 4 KB pages of emulated memory that the CPU emulator has translated
// code from, in any run of this process: a store to any other page cannot
// hit a translation, so the emulator need not look for one (see
// emulator_writes.cpp). Looked at on every store, hence inline.
#pragma once

#include <atomic>
#include <cstdint>

namespace dosrun {

namespace code_pages {
constexpr uint64_t kPageBits = 12;
constexpr uint64_t kPages = 0x110000 >> kPageBits;  // the emulated memory
inline std::atomic<bool> fetched[kPages];
}  // namespace code_pages

// The emulator fetches a byte at `address` to translate it.
inline void NoteCodeFetch(uint64_t address) {
  const uint64_t page = address >> code_pages::kPageBits;
  if (page < code_pages::kPages) code_pages::fetched[page].store(true, std::memory_order_relaxed);
}

// Whether the page of `address` may hold translated code.
inline bool MayHoldCode(uint64_t address) {
  const uint64_t page = address >> code_pages::kPageBits;
  return page >= code_pages::kPages || code_pages::fetched[page].load(std::memory_order_relaxed);
}

}  // namespace dosrun
