/*
 * Joins the source text and the assembled program by line number: the items are indexed by their
 * line first, then the source lines are walked once and each gets its offset and bytes in front. A
 * running offset supplies the address for lines inside a segment that produced no item. The
 * program must already be laid out, because offsets, bytes and segment sizes are only read here.
 */
#include "listing.hpp"

#include <cstdio>
#include <map>
#include <vector>

namespace dosasm {
namespace {

constexpr std::size_t kBytesShown = 8;
// This makes 30 columns: eight pairs with their spaces take 23, which leaves 7 for " +" and a
// count of up to five digits.
constexpr std::size_t kBytesColumn = 3 * kBytesShown + 6;

std::string hex(uint32_t value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*X", digits, static_cast<unsigned>(value));
  return text;
}

std::string bytesText(const Item& item) {
  std::string text;
  for (std::size_t i = 0; i < item.bytes.size() && i < kBytesShown; ++i) {
    if (i != 0) text += ' ';
    text += item.initialized ? hex(item.bytes[i], 2) : "??";
  }
  if (item.bytes.size() > kBytesShown)
    text += " +" + std::to_string(item.bytes.size() - kBytesShown);
  return text;
}

// The views point into `text`, which must outlive them. A final newline adds no empty line:
// "a\r\nb\n" gives "a" and "b".
std::vector<std::string_view> sourceLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace

std::string listing(std::string_view text, const Program& program) {
  // The items of each line, and the segment that starts on a line.
  std::map<int, std::pair<int, const Item*>> items;
  std::map<int, int> segmentAt;
  for (std::size_t s = 0; s < program.segments.size(); ++s) {
    const Segment& segment = program.segments[s];
    segmentAt[segment.line] = static_cast<int>(s);
    // emplace keeps the first item if a line has more than one.
    for (const Item& item : segment.items) items.emplace(item.line, std::make_pair(s, &item));
  }
  std::string out;
  const std::vector<std::string_view> lines = sourceLines(text);
  bool inSegment = false;
  uint32_t here = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    if (segmentAt.count(line) != 0) {
      inSegment = true;
      here = 0;
    }
    std::string head(6 + kBytesColumn, ' ');
    auto found = items.find(line);
    if (found != items.end()) {
      const Item& item = *found->second.second;
      here = item.offset;
      const std::string bytes = bytesText(item);
      head.replace(0, 4, hex(here, 4));
      head.replace(6, bytes.size(), bytes);
      // Lines without an item then show the next free offset: after 3 bytes at 0010 they show
      // 0013.
      here += static_cast<uint32_t>(item.bytes.size());
    } else if (inSegment) {
      head.replace(0, 4, hex(here, 4));
    }
    if (head.size() < 6 + kBytesColumn) head.resize(6 + kBytesColumn, ' ');
    out += head;
    out += lines[i];
    out += '\n';
    if (lines[i].find(" ends") != std::string_view::npos) inSegment = false;
  }
  out += "\nSegments:\n";
  for (const Segment& segment : program.segments) {
    out += "  " + segment.name +
           std::string(segment.name.size() < 14 ? 14 - segment.name.size() : 1, ' ') +
           hex(segment.size, 4) + " bytes (hexadecimal)\n";
  }
  return out;
}

}  // namespace dosasm
