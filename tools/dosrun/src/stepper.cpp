/*
 * Decides at each line start whether the program stops, and while it is stopped talks to the
 * controlling process. Reached maps an offset to a line and asks StopsAt; if the run must stop,
 * Obey reports the variables and handles orders until one sets a new mode or ends the run. Orders
 * travel from ReadOrders, which appends raw bytes to pending_, to NextOrder, which cuts lines from
 * it. After the end, Finish writes the last report and Gone watches for the other side leaving.
 */
#include "stepper.hpp"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace dosrun {
namespace {

// The longest order read: far more than any order.
constexpr size_t kLongestOrder = 256;
// How often the idle function is called while an order is awaited.
constexpr int kIdleMs = 33;

}  // namespace

// The map is kept by reference and the memory by pointer, so both must outlive the stepper.
Stepper::Stepper(const ProgramMap& map, const uint8_t* memory,
                 std::function<uint16_t()> data_segment, std::function<std::string()> screen,
                 int orders, std::FILE* reports)
    : map_(map),
      starts_(map),
      memory_(memory),
      data_segment_(std::move(data_segment)),
      screen_(std::move(screen)),
      orders_(orders),
      reports_(reports) {}

bool Stepper::StopsAt(int line) const {
  // Breaks are tested first, so they stop the run in every mode, even inside a block being stepped
  // over.
  if (breaks_.count(line) != 0) return true;
  switch (mode_) {
    case Mode::kStep:
      return true;
    case Mode::kToLine:
      return line == target_;
    case Mode::kOutside:
      return line < low_ || line > target_;
    case Mode::kGo:
      return false;
  }
  return true;
}

void Stepper::Report(int line) {
  std::fprintf(reports_, "stop %d\n", line);
  WriteVariables();
}

void Stepper::WriteVariables() {
  // The segment is asked for anew at each report and multiplied by 16 to get its address: 0x1234
  // becomes 0x12340.
  const uint8_t* data = memory_ + static_cast<uint32_t>(data_segment_()) * 16;
  for (const MapVariable& v : map_.variables) {
    std::fprintf(reports_, "var %s %s %s\n", v.name.c_str(), v.type.c_str(),
                 WholeValue(v, data).c_str());
  }
  std::fputs(".\n", reports_);
  // The other side waits for this report before it sends orders, so it must not stay in the
  // buffer.
  std::fflush(reports_);
}

// True means only that the channel is still open: a timeout or an interrupted call also returns
// true with nothing added, so callers must look at pending_ again. Once the end or an error is
// seen, orders_ended_ makes every later call return false.
bool Stepper::ReadOrders(int wait_ms) {
  if (orders_ended_) return false;
  pollfd ready{orders_, POLLIN, 0};
  const int polled = poll(&ready, 1, wait_ms);
  if (polled < 0 && errno == EINTR) return true;
  if (polled == 0) return true;
  char buffer[kLongestOrder];
  const ssize_t got = polled > 0 ? read(orders_, buffer, sizeof buffer) : -1;
  if (got < 0 && errno == EINTR) return true;
  if (got <= 0) {
    orders_ended_ = true;
    return false;
  }
  pending_.append(buffer, static_cast<size_t>(got));
  return true;
}

bool Stepper::NextOrder(int line, std::string& order) {
  for (;;) {
    const size_t end = pending_.find('\n');
    // A line longer than any order is taken in pieces, each an unknown order.
    if (end != std::string::npos || pending_.size() >= kLongestOrder) {
      // Without a line end, npos is the larger value and the piece is 255 characters. A line of
      // 300 characters comes out as 255 and then 45, and the line end is removed only with the
      // last piece.
      const size_t length = std::min(end, kLongestOrder - 1);
      order = pending_.substr(0, length);
      pending_.erase(0, end == length ? length + 1 : length);
      if (!order.empty() && order.back() == '\r') order.pop_back();
      return true;
    }
    // Reached only when no complete order is pending, so orders that have already arrived are
    // obeyed before the idle function runs.
    if (idle_ && !idle_(line)) return false;
    // Without an idle function there is nothing to do meanwhile, so the wait has no limit.
    if (!ReadOrders(idle_ ? kIdleMs : -1)) return false;
  }
}

// Reads orders until one resumes the run; false for quit, a closed channel
// or an idle function that ends the run.
bool Stepper::Obey(int line) {
  Report(line);
  std::string text;
  while (NextOrder(line, text)) {
    const char* order = text.c_str();
    const char* argument = std::strchr(order, ' ');
    const int number = argument != nullptr ? std::atoi(argument + 1) : 0;
    if (std::strcmp(order, "step") == 0) {
      mode_ = Mode::kStep;
      return true;
    }
    if (std::strncmp(order, "to ", 3) == 0) {
      mode_ = Mode::kToLine;
      target_ = number;
      return true;
    }
    if (std::strncmp(order, "over ", 5) == 0) {
      mode_ = Mode::kOutside;
      low_ = number;
      // The prefix matched above contains a space, so argument is not null here. With one number
      // only, as in "over 10", the block is that single line.
      const char* second = std::strchr(argument + 1, ' ');
      target_ = second != nullptr ? std::atoi(second + 1) : number;
      return true;
    }
    if (std::strcmp(order, "go") == 0) {
      mode_ = Mode::kGo;
      return true;
    }
    if (std::strcmp(order, "quit") == 0) return false;
    if (std::strncmp(order, "break ", 6) == 0) {
      breaks_.insert(number);
      std::fputs("ok\n", reports_);
    } else if (std::strncmp(order, "clear ", 6) == 0) {
      breaks_.erase(number);
      std::fputs("ok\n", reports_);
    } else if (std::strcmp(order, "screen") == 0) {
      WriteScreen();
    } else {
      std::fprintf(reports_, "unknown order: %s\n", order);
    }
    std::fflush(reports_);
  }
  return false;
}

// Takes one complete line per turn and drops it unless it is "quit". It returns false when no
// complete line is left, and true on "quit" or when the channel has ended.
bool Stepper::Gone() {
  while (ReadOrders(0)) {
    const size_t end = pending_.find('\n');
    if (end == std::string::npos) {
      if (pending_.size() >= kLongestOrder) pending_.clear();  // no order, only noise
      return false;
    }
    const bool quit = pending_.compare(0, end, "quit") == 0;
    pending_.erase(0, end + 1);
    if (quit) return true;
  }
  return true;
}

bool Stepper::Reached(uint16_t offset) {
  const int line = starts_.LineAt(offset);
  if (line == 0 || !StopsAt(line)) return true;
  return Obey(line);
}

void Stepper::Finish(const std::string& ending) {
  std::fprintf(reports_, "end %s\n", ending.c_str());
  WriteVariables();
  WriteScreen();
}

void Stepper::WriteScreen() {
  // Each line behind a "|", so that no line of the screen reads as the end.
  std::string text = "screen\n|";
  for (char c : screen_()) text += c == '\n' ? std::string("\n|") : std::string(1, c);
  if (text.back() == '|') text.pop_back();
  if (text.back() != '\n') text += '\n';
  std::fputs((text + ".\n").c_str(), reports_);
  std::fflush(reports_);
}

}  // namespace dosrun
