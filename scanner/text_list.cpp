#include "scanner/text_list.h"

namespace tc {

const std::string_view TextList::Key(std::string_view text) const {
  if (!ignore_case_) return text;
  key_.assign(text);
  for (char& c : key_) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return key_;
}

std::int64_t TextList::Find(std::string_view text) const {
  auto found = index_.find(Key(text));
  return found == index_.end() ? 0 : found->second;
}

std::int64_t TextList::Add(std::string_view text) {
  entries_.emplace_back(text);
  std::int64_t position = size();
  index_.emplace(std::string(Key(text)), position);
  return position;
}

}  // namespace tc
