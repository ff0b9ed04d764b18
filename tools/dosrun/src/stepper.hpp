// Runs a program line by line under the orders of a stepper (scripts/run
// --debug), through two file descriptors. At each stop dosrun writes
//   stop LINE
//   var NAME TYPE VALUE      one for each variable of the map (WholeValue)
//   .
// and reads orders, one a line, until one of them resumes the run:
//   step         on to the next line that starts
//   to N         on to the first start of line N (or a break)
//   over L E     on to the first start of a line before L or after E (or a
//                break): over the block from line L to line E
//   go           on to a break, or to the end
//   break N      set a break on line N;  clear N  clear it (both answer "ok")
//   screen       the program's text screen: "screen", its 25 lines each
//                behind a "|", then "."
//   quit         end the run
// The end of the run is the line "end TEXT" (how it ended), the variables
// as at a stop, then the screen as for "screen".
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "trace.hpp"

namespace dosrun {

class Stepper {
 public:
  Stepper(const ProgramMap& map, const uint8_t* memory, std::function<uint16_t()> data_segment,
          std::function<std::string()> screen, std::FILE* orders, std::FILE* reports);

  const std::vector<uint16_t>& Offsets() const { return starts_.Offsets(); }
  // At a line start: stops there when the orders say so. Returns false once
  // the stepper has said quit (or is gone).
  bool Reached(uint16_t offset);
  void Finish(const std::string& ending);

 private:
  enum class Mode { kStep, kToLine, kOutside, kGo };
  bool StopsAt(int line) const;
  bool Obey(int line);
  void Report(int line);
  void WriteVariables();
  void WriteScreen();

  const ProgramMap& map_;
  LineStarts starts_;
  const uint8_t* memory_;
  std::function<uint16_t()> data_segment_;
  std::function<std::string()> screen_;
  std::FILE* orders_;
  std::FILE* reports_;
  Mode mode_ = Mode::kStep;
  int low_ = 0;
  int target_ = 0;
  std::set<int> breaks_;
};

}  // namespace dosrun
