/*
 * Writes a log of the source lines a program reaches, each with the variables it changed, and
 * folds loops into one record. Reached turns an offset into a line, lets Changed compare the data
 * segment with the bytes kept before, hands the differences to the previous line through Attach,
 * and then starts the new line. Once the lines just written repeat themselves, records wait in
 * pending_ and whole repeats merge into folded_, until a different line makes EndFold write the
 * summary. Because changes come one record late, Finish is needed to write the last ones.
 */
#include "trace.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <sstream>

#include "cp866.hpp"

namespace dosrun {
namespace {

// The most folded lines looked back at for a repeat, and the most elements
// of one array or characters of one string a record shows.
constexpr std::size_t kLongestPeriod = 64;
constexpr std::size_t kMostElements = 8;
constexpr std::size_t kMostCharacters = 60;
// The most variables a folded stretch shows, the last changed.
constexpr std::size_t kMostFolded = 10;

// Takes one to eight digits, capitals only, so the value cannot overflow 32 bits; on false it may
// hold a part.
bool ParseHex(const std::string& text, uint32_t& value) {
  if (text.empty() || text.size() > 8) return false;
  value = 0;
  for (char c : text) {
    int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (digit < 0) return false;
    value = value * 16 + static_cast<uint32_t>(digit);
  }
  return true;
}

bool IsFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// An element type and, for an array, its lower bound and count.
struct TypeShape {
  std::string element;
  bool array = false;
  long low = 0;
  long count = 1;
};

// ARRAY[1..10]INTEGER gives low 1, count 10 and element INTEGER. A type of another form counts as
// one element under its whole name.
TypeShape ShapeOf(const std::string& type) {
  TypeShape shape;
  shape.element = type;
  if (type.rfind("ARRAY[", 0) != 0) return shape;
  const std::size_t dots = type.find("..");
  const std::size_t close = type.find(']');
  if (dots == std::string::npos || close == std::string::npos || close < dots) return shape;
  shape.array = true;
  shape.low = std::atol(type.c_str() + 6);
  shape.count = std::atol(type.c_str() + dots + 2) - shape.low + 1;
  shape.element = type.substr(close + 1);
  return shape;
}

uint32_t ElementBytes(const std::string& element) {
  if (element == "INTEGER" || element == "WORD") return 2;
  if (element == "STRING") return 257;
  return 1;
}

std::string ValueText(const std::string& element, const uint8_t* bytes) {
  // The low byte comes first; the second is read only for two-byte types. FF FF shows as -1 for
  // INTEGER and 65535 for WORD.
  const unsigned word = bytes[0] | (element == "INTEGER" || element == "WORD" ? bytes[1] << 8 : 0);
  if (element == "INTEGER") return std::to_string(static_cast<int16_t>(word));
  if (element == "WORD" || element == "BYTE") return std::to_string(word);
  if (element == "BOOLEAN")
    return bytes[0] == 0 ? "FALSE" : bytes[0] == 1 ? "TRUE" : std::to_string(bytes[0]);
  if (element == "CHAR") {
    std::string text(1, bytes[0] < 32 ? '#' : '\'');
    text += bytes[0] < 32 ? std::to_string(bytes[0]) : Cp866TextToUtf8(bytes, 1);
    if (bytes[0] >= 32) text += '\'';
    return text;
  }
  if (element == "STRING") {
    // The text runs to a '$'; without one the scan stops after 256 bytes, inside the element's
    // 257.
    std::size_t n = 0;
    while (n < 256 && bytes[n] != '$') ++n;
    std::string text(1, '"');
    for (std::size_t i = 0; i < n && i < kMostCharacters; ++i) {
      if (bytes[i] < 32) {
        text += '#';
        text += std::to_string(bytes[i]);
      } else {
        text += Cp866TextToUtf8(bytes + i, 1);
      }
    }
    text += n > kMostCharacters ? "\"..." : "\"";
    return text;
  }
  return "?";
}

std::string Joined(const std::vector<std::pair<std::string, std::string>>& changes) {
  std::string text;
  for (const auto& [name, value] : changes) {
    if (!text.empty()) text += ", ";
    text += value.empty() ? name : name + " = " + value;
  }
  return text;
}

}  // namespace

std::string WholeValue(const MapVariable& variable, const uint8_t* data) {
  const TypeShape shape = ShapeOf(variable.type);
  if (!shape.array) return ValueText(shape.element, data + variable.offset);
  const uint32_t step = ElementBytes(shape.element);
  std::string text;
  for (uint32_t within = 0; within + step <= variable.size; within += step) {
    if (!text.empty()) text += ' ';
    text += ValueText(shape.element, data + variable.offset + within);
  }
  return text;
}

// The map is filled while lines are read, so on false it may hold part of the records.
bool ParseProgramMap(const std::string& text, ProgramMap& map, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  bool ended = false;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty() || line[0] == ';') continue;
    std::istringstream fields(line);
    std::string kind, a, b, c, d;
    fields >> kind >> a;
    uint32_t offset = 0;
    bool ok = false;
    if (kind == "line" && fields >> b) {
      const long source_line = std::atol(a.c_str());
      ok = source_line > 0 && ParseHex(b, offset) && offset <= 0xFFFF;
      map.lines.push_back({static_cast<int>(source_line), static_cast<uint16_t>(offset)});
    } else if (kind == "end") {
      ok = ParseHex(a, map.code_end);
      ended = true;
    } else if (kind == "var" && fields >> b >> c >> d) {
      uint32_t size = 0;
      // At most six digits keep atol in range; offset and size together must stay in 64K, so FFFE
      // allows 2 bytes but not 3.
      ok = ParseHex(c, offset) && offset <= 0xFFFF && !d.empty() &&
           d.find_first_not_of("0123456789") == std::string::npos && d.size() <= 6;
      if (ok) size = static_cast<uint32_t>(std::atol(d.c_str()));
      ok = ok && offset + size <= 0x10000;
      map.variables.push_back({a, b, static_cast<uint16_t>(offset), size});
    }
    if (!ok) {
      error = "line " + std::to_string(number) + " is no record of a map: " + line;
      return false;
    }
  }
  if (!ended) {
    error = "no \"end\" record: not a map written by compiler --map";
    return false;
  }
  return true;
}

// For out/prog.exe this tries out/prog.map, then out/ExitAsm.map. The dot is looked for after the
// slash, so one in a directory name does not matter.
std::string MapBeside(const std::string& program) {
  const std::size_t slash = program.find_last_of('/');
  const std::string directory = slash == std::string::npos ? "" : program.substr(0, slash + 1);
  std::string stem = program.substr(directory.size());
  const std::size_t dot = stem.find_last_of('.');
  if (dot != std::string::npos) stem.resize(dot);
  for (const std::string& candidate : {directory + stem + ".map", directory + "ExitAsm.map"}) {
    if (IsFile(candidate)) return candidate;
  }
  return "";
}

LineStarts::LineStarts(const ProgramMap& map) {
  for (const MapLine& line : map.lines) {
    offsets_.push_back(line.offset);
    line_at_[line.offset] = line.line;
  }
}

int LineStarts::LineAt(uint16_t offset) const {
  auto found = line_at_.find(offset);
  return found == line_at_.end() ? 0 : found->second;
}

Tracer::Tracer(const ProgramMap& map, const uint8_t* memory, std::function<uint16_t()> data_segment,
               std::function<void(const std::string&)> write, uint64_t limit)
    : map_(map),
      starts_(map),
      memory_(memory),
      data_segment_(std::move(data_segment)),
      write_(std::move(write)),
      limit_(limit) {
  std::size_t bytes = 0;
  for (const MapVariable& v : map.variables) bytes += v.size;
  // The variables' bytes lie end to end in map order, and Changed walks them in the same order and
  // sizes.
  last_.assign(bytes, 0);
}

// What differs from the bytes kept at the record before, each variable
// compared in place (most lines change one or two of them); the kept bytes
// then follow.
Tracer::Changes Tracer::Changed() {
  const uint8_t* data = memory_ + static_cast<uint32_t>(data_segment_()) * 16;
  Changes changes;
  std::size_t at = 0;
  for (const MapVariable& v : map_.variables) {
    const uint8_t* now = data + v.offset;
    uint8_t* before = last_.data() + at;
    // Moves on before the skip below, so unchanged variables keep the later ones aligned.
    at += v.size;
    if (v.size == 0 || std::memcmp(now, before, v.size) == 0) continue;
    // The first pass only fills the kept bytes, so the starting contents are not reported as
    // changes.
    if (started_) {
      const TypeShape shape = ShapeOf(v.type);
      const uint32_t step = shape.array ? ElementBytes(shape.element) : v.size;
      std::size_t shown = 0;
      for (uint32_t within = 0; within + step <= v.size; within += step) {
        if (std::memcmp(now + within, before + within, step) == 0) continue;
        if (++shown > kMostElements) {
          changes.emplace_back(v.name + "[...]", "more changed");
          break;
        }
        // With low bound 1 and INTEGER elements, byte 4 gives index 1 + 4 / 2 = 3.
        const long index = shape.low + static_cast<long>(within / step);
        changes.emplace_back(shape.array ? v.name + "[" + std::to_string(index) + "]" : v.name,
                             ValueText(shape.element, now + within));
      }
    }
    // Copied whole, including elements left out of the record, so they do not show up again later.
    std::memcpy(before, now, v.size);
  }
  return changes;
}

// A record is written in two steps: "line N" as the line starts, its
// changes and the line end once the next line starts.
void Tracer::Open(const std::string& text) {
  // At the limit open_ stays false, and Close then writes nothing for this record.
  if (written_ >= limit_) return;
  ++written_;
  write_(AtLineStart(text));
  open_ = true;
  interrupted_ = false;
  open_text_ = text;
}

// Has to run before the program's text goes out: it ends the open trace line and remembers whether
// that text stops mid-line, for AtLineStart.
void Tracer::BeforeProgramOutput(const uint8_t* text, size_t size) {
  if (size == 0) return;
  if (open_ && !interrupted_) {
    write_("\n");
    interrupted_ = true;
  }
  program_mid_line_ = text[size - 1] != '\n';
}

std::string Tracer::AtLineStart(const std::string& text) {
  if (!program_mid_line_) return text;
  program_mid_line_ = false;
  return "\n" + text;
}

void Tracer::Close(const Changes& changes) {
  if (!open_) return;
  open_ = false;
  const std::string text = Joined(changes);
  // The open line was ended by program output, so its text is repeated with the changes; without
  // changes nothing more is due.
  if (interrupted_) {
    if (!text.empty()) write_(AtLineStart(open_text_ + ": " + text + "\n"));
  } else {
    write_((text.empty() ? "" : ": " + text) + "\n");
  }
  if (written_ == limit_) {
    write_("trace: stopped after " + std::to_string(limit_) +
           " lines (--trace-limit); the run "
           "goes on\n");
  }
}

void Tracer::WriteWhole(const std::string& text, const Changes& changes) {
  Open(text);
  Close(changes);
}

// Whether the lines written last are one stretch of lines twice over; the
// stretch is then folded from the next line on.
bool Tracer::StartsFold() {
  // Shortest stretch first: 5 6 7 5 6 7 gives 5 6 7, and one line twice in a row is enough. Only
  // line numbers count, not the changes.
  for (std::size_t length = 1; length <= kLongestPeriod && 2 * length <= shown_.size(); ++length) {
    if (std::equal(shown_.end() - static_cast<long>(length), shown_.end(),
                   shown_.end() - static_cast<long>(2 * length))) {
      period_.assign(shown_.end() - static_cast<long>(length), shown_.end());
      repeats_ = 0;
      return true;
    }
  }
  return false;
}

// A whole repeat under way is folded: its changes become the latest values.
void Tracer::FoldRepeat() {
  // Acts only on a complete round; Start calls it one line late, when the last record has its
  // changes.
  if (period_.empty() || pending_.size() != period_.size()) return;
  for (const Record& done : pending_) {
    for (const auto& change : done.changes) {
      // A variable changed again moves to the end, so folded_ runs from the oldest to the latest
      // change.
      auto same = std::find_if(folded_.begin(), folded_.end(),
                               [&](const auto& kept) { return kept.first == change.first; });
      if (same != folded_.end()) folded_.erase(same);
      folded_.push_back(change);
    }
  }
  pending_.clear();
  ++repeats_;
}

void Tracer::EndFold() {
  if (period_.empty()) return;
  if (repeats_ > 0) {
    const auto [low, high] = std::minmax_element(period_.begin(), period_.end());
    const std::string lines = *low == *high
                                  ? "line " + std::to_string(*low)
                                  : "lines " + std::to_string(*low) + "-" + std::to_string(*high);
    // Keeps the ten latest behind a "..." mark, which Joined prints without a value.
    if (folded_.size() > kMostFolded) {
      folded_.erase(folded_.begin(), folded_.end() - static_cast<long>(kMostFolded));
      folded_.insert(folded_.begin(), {"...", ""});
    }
    WriteWhole(lines + " again x" + std::to_string(repeats_), folded_);
  }
  period_.clear();
  folded_.clear();
  // The summary breaks the sequence, so the search for repeats begins again with the unfinished
  // round, written out here line by line.
  shown_.clear();
  for (const Record& record : pending_) {
    WriteWhole("line " + std::to_string(record.line), record.changes);
    shown_.push_back(record.line);
  }
  pending_.clear();
}

void Tracer::Start(int line) {
  if (!period_.empty()) {
    FoldRepeat();
    // The count of waiting records is the index of the line expected next; FoldRepeat has just
    // emptied a full round, so it stays in range.
    if (line == period_[pending_.size()]) {
      pending_.push_back({line, {}});
      folding_record_ = true;
      return;
    }
    EndFold();
  }
  folding_record_ = false;
  Open("line " + std::to_string(line));
  shown_.push_back(line);
  if (shown_.size() > 2 * kLongestPeriod) shown_.erase(shown_.begin());
  // The line just opened still gets its changes through Close; folding begins with the next one.
  StartsFold();
}

// The changes since the record before belong to it: the line that made them.
void Tracer::Attach(Changes changes) {
  if (folding_record_ && !pending_.empty()) {
    pending_.back().changes = std::move(changes);
  } else {
    Close(changes);
  }
}

void Tracer::Reached(uint16_t offset) {
  const int line = starts_.LineAt(offset);
  // An open record passes even at the limit, so that its changes and the closing notice are
  // written.
  if (line == 0 || (written_ >= limit_ && !open_)) return;  // the trace has stopped
  Attach(Changed());
  started_ = true;
  Start(line);
}

// The line under way when the run ended stays a record of its own, folded
// or not.
void Tracer::Finish(const std::string& ending) {
  // Comes before EndFold, which writes out the pending record these changes may go to.
  if (started_) Attach(Changed());
  EndFold();
  WriteWhole("end: " + ending, {});
}

}  // namespace dosrun
