// Unicorn 2.0 sends every store of the emulated program through its slow
// path (it keeps no record of which pages are free of translated code), and
// there, before it looks for translations to drop, it builds and frees a
// tree of page locks that it never takes: a third or more of a compiled
// program's run time. Later Unicorn releases leave that tree out; these two
// definitions do the same for the 2.0 releases, whose library calls them
// through its symbol table (CMakeLists.txt builds this file for 2.0 only).
// The translations a store hits are still dropped as before.
// Linked with Unicorn's archive, the same two definitions take the names
// that the linker's --wrap gives the calls from other parts of the library.
#include <cstdint>

#ifdef DOSRUN_WRAP_EMULATOR_LOCKS
#define DOSRUN_EMULATOR_LOCK __wrap_page_collection_lock_x86_64
#define DOSRUN_EMULATOR_UNLOCK __wrap_page_collection_unlock_x86_64
#else
#define DOSRUN_EMULATOR_LOCK page_collection_lock_x86_64
#define DOSRUN_EMULATOR_UNLOCK page_collection_unlock_x86_64
#endif

extern "C" {

struct page_collection;
struct uc_struct;

__attribute__((visibility("default"))) page_collection* DOSRUN_EMULATOR_LOCK(uc_struct*, uint64_t,
                                                                             uint64_t) {
  return nullptr;
}

__attribute__((visibility("default"))) void DOSRUN_EMULATOR_UNLOCK(page_collection*) {}

}  // extern "C"
