// The 4 KB pages of emulated memory that the CPU emulator has translated
// code from, in any run of this process: a store to any other page cannot
// hit a translation, so the emulator need not look for one (see
// emulator_writes.cpp).
#pragma once

#include <cstdint>

namespace dosrun {

// The emulator fetches a byte at `address` to translate it.
void NoteCodeFetch(uint64_t address);
// Whether the page of `address` may hold translated code.
bool MayHoldCode(uint64_t address);

}  // namespace dosrun
