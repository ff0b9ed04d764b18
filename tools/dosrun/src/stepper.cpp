#include "stepper.hpp"

#include <cstdlib>
#include <cstring>

namespace dosrun {
namespace {

// The longest order read: far more than any order.
constexpr int kLongestOrder = 256;

}  // namespace

Stepper::Stepper(const ProgramMap& map, const uint8_t* memory,
                 std::function<uint16_t()> data_segment, std::function<std::string()> screen,
                 std::FILE* orders, std::FILE* reports)
    : map_(map),
      starts_(map),
      memory_(memory),
      data_segment_(std::move(data_segment)),
      screen_(std::move(screen)),
      orders_(orders),
      reports_(reports) {}

bool Stepper::StopsAt(int line) const {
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
  const uint8_t* data = memory_ + static_cast<uint32_t>(data_segment_()) * 16;
  for (const MapVariable& v : map_.variables) {
    std::fprintf(reports_, "var %s %s %s\n", v.name.c_str(), v.type.c_str(),
                 WholeValue(v, data).c_str());
  }
  std::fputs(".\n", reports_);
  std::fflush(reports_);
}

// Reads orders until one resumes the run; false for quit or a closed channel.
bool Stepper::Obey(int line) {
  Report(line);
  char order[kLongestOrder];
  while (std::fgets(order, sizeof order, orders_) != nullptr) {
    order[std::strcspn(order, "\r\n")] = '\0';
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
