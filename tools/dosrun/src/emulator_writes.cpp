// Unicorn 2.0 sends every store of the emulated program through its slow
// path (it keeps no record of which pages are free of translated code), and
// there, before it looks for translations to drop, it builds and frees a
// tree of page locks that it never takes: a third or more of a compiled
// program's run time. Later Unicorn releases leave that tree out; the
// definitions here do the same for the 2.0 releases (CMakeLists.txt builds
// this file for 2.0 only). The translations a store hits are still dropped
// as before.
#include <cstdint>

#include "code_pages.hpp"

extern "C" {

struct page_collection;
struct uc_struct;

#ifndef DOSRUN_WRAP_EMULATOR_LOCKS

// The shared library calls these through its symbol table, from every part
// of it: no tree is built, and none is freed.
__attribute__((visibility("default"))) page_collection* page_collection_lock_x86_64(uc_struct*,
                                                                                    uint64_t,
                                                                                    uint64_t) {
  return nullptr;
}

__attribute__((visibility("default"))) void page_collection_unlock_x86_64(page_collection*) {}

#else

// Linked with Unicorn's archive, only the calls from other parts of the
// library come here (the linker's --wrap); the part that drops translations
// frees its tree itself. So a store to a page that may hold code gets the
// library's own tree, and a store to any other page none, and then no search
// for translations either: besides the tree, every store looked up the
// page's record of translations and found one for each page near code (the
// records are kept in groups of 1024 pages), another third of a store-heavy
// program's run. A page that no code was ever fetched from holds none.
page_collection* __real_page_collection_lock_x86_64(uc_struct*, uint64_t, uint64_t);
void __real_page_collection_unlock_x86_64(page_collection*);
void __real_tb_invalidate_phys_page_fast_x86_64(uc_struct*, page_collection*, uint64_t, int,
                                                uintptr_t);

page_collection* __wrap_page_collection_lock_x86_64(uc_struct* uc, uint64_t start, uint64_t end) {
  if (!dosrun::MayHoldCode(start) && !dosrun::MayHoldCode(end - 1)) return nullptr;
  return __real_page_collection_lock_x86_64(uc, start, end);
}

void __wrap_page_collection_unlock_x86_64(page_collection* pages) {
  if (pages) __real_page_collection_unlock_x86_64(pages);
}

void __wrap_tb_invalidate_phys_page_fast_x86_64(uc_struct* uc, page_collection* pages,
                                                uint64_t start, int length, uintptr_t at) {
  if (pages) __real_tb_invalidate_phys_page_fast_x86_64(uc, pages, start, length, at);
}

#endif

}  // extern "C"
