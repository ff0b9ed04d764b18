#include "scanner/text_list.h"

namespace tc {
namespace {

char Folded(char c, bool fold) {
  return (fold && c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

}  // namespace

std::size_t TextList::Hash::operator()(std::string_view text) const {
  std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a
  for (char c : text) {
    hash ^= static_cast<unsigned char>(Folded(c, fold));
    hash *= 1099511628211ULL;
  }
  return static_cast<std::size_t>(hash);
}

bool TextList::Equal::operator()(std::string_view a, std::string_view b) const {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Folded(a[i], fold) != Folded(b[i], fold)) return false;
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
