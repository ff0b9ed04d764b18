// The scanner's lists of identifiers, number constants and literals: distinct
// texts numbered from 1 in order of first appearance, with an index beside
// them so that finding a text does not walk the list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tc {

class TextList {
 public:
  // Identifiers are the same entry when equal after upper-casing both.
  explicit TextList(bool ignore_case = false) : fold_(ignore_case), slots_(kFirstSlots) {}

  // The position of an equal entry, or 0 when there is none.
  std::int64_t Find(std::string_view text) const;
  // Appends a new entry (the caller has found none equal); returns its position.
  std::int64_t Add(std::string_view text);
  // The text of entry 1..size().
  const std::string& Text(std::int64_t position) const {
    return entries_[static_cast<std::size_t>(position - 1)];
  }
  std::int64_t size() const { return static_cast<std::int64_t>(entries_.size()); }
  const std::vector<std::string>& entries() const { return entries_; }

 private:
  // The index: open addressing over a power-of-two table, at most half full.
  struct Slot {
    std::uint64_t hash = 0;
    std::int64_t position = 0;  // 0: empty
  };
  static constexpr std::size_t kFirstSlots = 64;

  // Hash and equality over the upper-cased bytes when letter case is
  // ignored, so that a lookup needs no folded copy of the text.
  std::uint64_t HashOf(std::string_view text) const;
  bool Same(std::string_view a, std::string_view b) const;
  void Insert(std::uint64_t hash, std::int64_t position);
  void Grow();

  bool fold_;
  std::vector<std::string> entries_;
  std::vector<Slot> slots_;
};

}  // namespace tc
