// A trace of a run by source lines (dosrun --trace): the compiler's map of
// the program (compiler --map, ExitAsm.map) gives where each line's code
// starts and where each variable is; each line as it starts begins a record,
// which the variables that line changed end:
//   line 5: i = 3, sum = 6
// A stretch of lines that repeats is folded once it has run twice:
//   lines 4-6 again x998: i = 1000, sum = 500500
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dosrun {

struct MapLine {
  int line = 0;
  uint16_t offset = 0;  // in the code segment
};

struct MapVariable {
  std::string name;
  std::string type;  // "INTEGER", "ARRAY[1..10]BYTE", ...
  uint16_t offset = 0;
  uint32_t size = 0;
};

struct ProgramMap {
  std::vector<MapLine> lines;
  uint32_t code_end = 0;
  std::vector<MapVariable> variables;
};

// Reads the text of a map; false with the reason when it is not one.
bool ParseProgramMap(const std::string& text, ProgramMap& map, std::string& error);

// The map of "program" when none is named: NAME.map beside NAME.exe, else
// ExitAsm.map in its directory; empty when neither is there.
std::string MapBeside(const std::string& program);

// A variable's whole value as the stepper shows it: a number, 'c', "text",
// TRUE or FALSE; an array's elements one after another, separated by blanks
// (strings between quotes). "data" is where the data segment starts.
std::string WholeValue(const MapVariable& variable, const uint8_t* data);

// The lines' start offsets of a map, and the line that starts at an offset.
class LineStarts {
 public:
  explicit LineStarts(const ProgramMap& map);
  const std::vector<uint16_t>& Offsets() const { return offsets_; }
  // The line starting at "offset", or 0 for none.
  int LineAt(uint16_t offset) const;

 private:
  std::vector<uint16_t> offsets_;
  std::unordered_map<uint16_t, int> line_at_;
};

class Tracer {
 public:
  // "memory" is the machine's memory, "data_segment" the program's DS when
  // asked; "write" receives each finished record with its line end. At most
  // "limit" records are written (the last says the trace stops there).
  Tracer(const ProgramMap& map, const uint8_t* memory, std::function<uint16_t()> data_segment,
         std::function<void(const std::string&)> write, uint64_t limit);

  // The code offsets to watch, and what to call when one is reached.
  const std::vector<uint16_t>& Offsets() const { return starts_.Offsets(); }
  void Reached(uint16_t offset);
  // The program is about to print "text" where the trace is written: a
  // record under way ends its line first, and its changes, if any, follow
  // later as a record of the same line; a record after text that did not
  // end its line starts on a new one.
  void BeforeProgramOutput(const uint8_t* text, size_t size);
  // The end of the run: what is left of a fold, the changes since the last
  // record, and how the run ended ("exit code 0").
  void Finish(const std::string& ending);

 private:
  using Changes = std::vector<std::pair<std::string, std::string>>;  // "a[3]", "9"
  struct Record {
    int line = 0;
    Changes changes;
  };
  Changes Changed();
  void Start(int line);
  void Attach(Changes changes);
  void Open(const std::string& text);
  std::string AtLineStart(const std::string& text);
  void Close(const Changes& changes);
  void WriteWhole(const std::string& text, const Changes& changes);
  bool StartsFold();
  void FoldRepeat();
  void EndFold();

  const ProgramMap& map_;
  LineStarts starts_;
  const uint8_t* memory_;
  std::function<uint16_t()> data_segment_;
  std::function<void(const std::string&)> write_;
  uint64_t limit_;
  uint64_t written_ = 0;
  bool started_ = false;
  std::vector<uint8_t> last_;      // the variables' bytes at the record before
  std::vector<int> shown_;         // lines of the records written since the last fold
  std::vector<int> period_;        // the lines that repeat, while folding
  bool open_ = false;              // a record's line is written, its changes not yet
  bool interrupted_ = false;       // ... and the program's output ended its line
  std::string open_text_;          // that record's "line N"
  bool program_mid_line_ = false;  // the program's text so far ends inside a line
  bool folding_record_ = false;    // the record under way is folded, not written
  uint64_t repeats_ = 0;           // whole repeats folded
  std::vector<Record> pending_;    // the records of the repeat under way
  Changes folded_;                 // the last values changed while folded
};

}  // namespace dosrun
