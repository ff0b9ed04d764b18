#include "support/text_list.h"

#include <cstring>

namespace tc {
namespace {

char UpperCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

}  // namespace

namespace {

std::uint64_t Load8(const char* p) {
  std::uint64_t word;
  std::memcpy(&word, p, 8);
  return word;
}

std::uint64_t Load4(const char* p) {
  std::uint32_t word;
  std::memcpy(&word, p, 4);
  return word;
}

std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
  hash = (hash ^ word) * 0xBF58476D1CE4E5B9ULL;
  return hash ^ (hash >> 32);
}

// Spreads every input bit over the low bits, which pick the slot.
std::uint64_t Finish(std::uint64_t hash) {
  hash ^= hash >> 33;
  hash *= 0xFF51AFD7ED558CCDULL;
  hash ^= hash >> 33;
  return hash;
}

}  // namespace

std::uint64_t TextList::HashOf(std::string_view text) const {
  // Fixed-size loads that overlap for lengths between the steps. Setting
  // bit 5 folds every letter to one case; texts that differ elsewhere in
  // that bit only share a hash, which Same tells apart.
  const std::uint64_t mask = fold_ ? 0x2020202020202020ULL : 0;
  const char* p = text.data();
  const std::size_t n = text.size();
  std::uint64_t hash = n * 0x9E3779B97F4A7C15ULL;
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8) hash = Mix(hash, Load8(p + i) | mask);
    return Finish(Mix(hash, Load8(p + n - 8) | mask));
  }
  if (n >= 4) return Finish(Mix(hash, ((Load4(p) << 32) | Load4(p + n - 4)) | mask));
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < n; ++i) word = (word << 8) | static_cast<unsigned char>(p[i]);
  return Finish(Mix(hash, word | mask));
}

bool TextList::Same(std::string_view a, std::string_view b) const {
  if (a.size() != b.size()) return false;
  if (a == b) return true;  // the usual case: the same spelling
  if (!fold_) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && UpperCase(a[i]) != UpperCase(b[i])) return false;
  }
  return true;
}

std::int64_t TextList::Find(std::string_view text) const {
  const std::uint64_t hash = HashOf(text);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = static_cast<std::size_t>(hash) & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.position == 0) return 0;
    if (slot.hash == hash && Same(Text(slot.position), text)) return slot.position;
  }
}

std::int64_t TextList::Add(std::string_view text) {
  entries_.emplace_back(text);
  if (entries_.size() * 2 > slots_.size()) Grow();
  Insert(HashOf(text), size());
  return size();
}

void TextList::Insert(std::uint64_t hash, std::int64_t position) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = static_cast<std::size_t>(hash) & mask;
  while (slots_[i].position != 0) i = (i + 1) & mask;
  slots_[i] = Slot{hash, position};
}

void TextList::Grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  for (const Slot& slot : old) {
    if (slot.position != 0) Insert(slot.hash, slot.position);
  }
}

}  // namespace tc
