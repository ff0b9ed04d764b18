/*
 * Keeps texts in order of arrival and finds a text's position, counted from 1, through a hash
 * table with linear probing. Find compares stored hashes first and the texts only when those
 * agree. Add appends without looking for duplicates, so a caller that wants each text once calls
 * Find before it.
 */
#include "scanner/text_list.h"

#include <cstring>

namespace tc {
namespace {

char UpperCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

}  // namespace

std::uint64_t TextList::HashOf(std::string_view text) const {
  // Eight bytes at a time. Setting bit 5 folds every letter to one case;
  // texts that differ elsewhere in that bit only share a hash, which Same
  // tells apart.
  const std::uint64_t mask = fold_ ? 0x2020202020202020ULL : 0;
  // The last piece is padded with zero bytes; the length in the seed tells "ab" from "ab" followed
  // by a zero byte.
  std::uint64_t hash = text.size() * 0x9E3779B97F4A7C15ULL;
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    std::uint64_t word = 0;
    std::size_t piece = left < 8 ? left : 8;
    std::memcpy(&word, p, piece);
    hash = (hash ^ (word | mask)) * 0xBF58476D1CE4E5B9ULL;
    hash ^= hash >> 29;
    p += piece;
    left -= piece;
  }
  return hash;
}

bool TextList::Same(std::string_view a, std::string_view b) const {
  if (!fold_) return a == b;
  if (a.size() != b.size()) return false;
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
  // Keeping half the slots empty ends every probe. The new text has no slot yet, so Grow moves
  // only the older ones.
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
  // A slot's index depends on the table size, so each is placed again from its stored hash.
  for (const Slot& slot : old) {
    if (slot.position != 0) Insert(slot.hash, slot.position);
  }
}

}  // namespace tc
