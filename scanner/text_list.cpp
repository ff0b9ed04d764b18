#include "scanner/text_list.h"

namespace tc {
namespace {

char UpperCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

}  // namespace

std::size_t TextList::Hash::operator()(std::string_view text) const {
  // FNV-1a. Setting bit 5 folds every letter to one case; texts that differ
  // elsewhere in that bit only share a hash, which equality tells apart.
  const unsigned char mask = fold ? 0x20 : 0;
  std::uint64_t hash = 14695981039346656037ULL;
  for (char c : text) {
    hash ^= static_cast<unsigned char>(c) | mask;
    hash *= 1099511628211ULL;
  }
  return static_cast<std::size_t>(hash);
}

bool TextList::Equal::operator()(std::string_view a, std::string_view b) const {
  if (!fold) return a == b;
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && UpperCase(a[i]) != UpperCase(b[i])) return false;
  }
  return true;
}

std::int64_t TextList::Find(std::string_view text) const {
  auto found = index_.find(text);
  return found == index_.end() ? 0 : found->second;
}

std::int64_t TextList::Add(std::string_view text) {
  entries_.emplace_back(text);
  std::int64_t position = size();
  index_.emplace(std::string(text), position);
  return position;
}

}  // namespace tc
