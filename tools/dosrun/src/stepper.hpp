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
// While it waits for an order, the stepper calls its idle function every
// 33 ms (the window redraws and takes its events then); when that says
// false, the run ends as after quit.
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
          std::function<std::string()> screen, int orders, std::FILE* reports);

  void SetIdle(std::function<bool(int line)> idle) { idle_ = std::move(idle); }
  const std::vector<uint16_t>& Offsets() const { return starts_.Offsets(); }
  // At a line start: stops there when the orders say so. Returns false once
  // the stepper has said quit (or is gone).
  bool Reached(uint16_t offset);
  void Finish(const std::string& ending);
  // After the end: whether the stepper has gone (closed its orders or said
  // quit), looking without waiting.
  bool Gone();

 private:
  enum class Mode { kStep, kToLine, kOutside, kGo };
  bool StopsAt(int line) const;
  bool Obey(int line);
  void Report(int line);
  void WriteVariables();
  void WriteScreen();
  // The next order (without its line end); false once the orders have ended.
  bool NextOrder(int line, std::string& order);
  // Reads what the orders hold now, waiting at most `wait_ms`; false at their end.
  bool ReadOrders(int wait_ms);

  const ProgramMap& map_;
  LineStarts starts_;
  const uint8_t* memory_;
  std::function<uint16_t()> data_segment_;
  std::function<std::string()> screen_;
  int orders_;
  std::string pending_;  // read from the orders, not yet obeyed
  bool orders_ended_ = false;
  std::function<bool(int line)> idle_;
  std::FILE* reports_;
  Mode mode_ = Mode::kStep;
  int low_ = 0;
  int target_ = 0;
  std::set<int> breaks_;
};

}  // namespace dosrun
