// The program's screen, live on the terminal that standard output is: the
// text screen redrawn cell by cell with ANSI cursor positioning (CP866 shown
// as UTF-8, the cursor where the program's cursor is), or in graphics mode a
// notice line under a small picture of half blocks where the terminal shows
// 24-bit colour. Redraws come at most every 33 ms of wall time while the
// program runs, and at once before it waits for a key. The final screen stays
// on the terminal; the shell's prompt comes below it.
//
// Keys come from the terminal in raw mode, one at a time as DOS reads them:
// Enter is 13, Backspace 8, a letter typed in UTF-8 its CP866 code; Ctrl-C
// ends the run. The terminal is put back as it was on every way out,
// signals included.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "keys.hpp"

namespace dosrun {

class Machine;

// Turns the bytes a terminal in raw mode sends into the keys of a PC.
class TerminalKeyDecoder {
 public:
  // Appends the keys of `bytes` to `keys`; returns false when Ctrl-C came.
  // Escape sequences of cursor and function keys give no key; a UTF-8
  // character gives its CP866 code or nothing when CP866 has none.
  bool Feed(const uint8_t* bytes, size_t count, std::deque<uint8_t>& keys);

 private:
  enum class State { kText, kEscape, kCsi, kSs3, kUtf8 };
  State state_ = State::kText;
  bool after_cr_ = false;
  char32_t code_point_ = 0;
  int pending_ = 0;  // continuation bytes still expected
};

class TerminalView : public KeySource {
 public:
  // Draws on `out_fd`. Keys come from `in_fd` when it is a terminal and
  // `inner` is null; otherwise from `inner` (--keys, standard input that is
  // not a terminal), the terminal then being watched for Ctrl-C only.
  TerminalView(int out_fd, int in_fd, KeySource* inner);
  ~TerminalView() override;
  TerminalView(const TerminalView&) = delete;
  TerminalView& operator=(const TerminalView&) = delete;

  // Takes over the terminal: raw keys, signal handlers, a clean screen.
  void Start(Machine& machine);
  // Called while the program runs: a redraw when 33 ms have passed.
  void Pulse();
  // Draws what changed since the last redraw.
  void Present();
  // The last redraw; the cursor goes below the screen and the terminal is
  // given back. Safe to call more than once.
  void Finish();

  std::optional<uint8_t> Next() override;

 private:
  void ReadSize();
  bool ReadTyped(int timeout_ms);  // false when the terminal gave no more input
  bool CheckInterrupt();
  void DrawText(std::string& out);
  void DrawPicture(std::string& out);
  void FollowCursor(int row, int column, int text_columns);
  void DrawNotice(std::string& out, int row);
  void MoveTo(std::string& out, int row, int column);
  void SetAttribute(std::string& out, uint8_t attribute);
  void Write(const std::string& out);
  // Writes `out`, then puts the terminal and the signal handlers back.
  void GiveBack(const std::string& out);

  int out_fd_;
  int in_fd_;
  KeySource* inner_;
  bool raw_keys_ = false;  // in_fd_ is a terminal in raw mode
  Machine* machine_ = nullptr;
  bool started_ = false;
  bool input_ended_ = false;
  bool truecolor_ = false;
  TerminalKeyDecoder decoder_;
  std::deque<uint8_t> typed_;
  std::chrono::steady_clock::time_point last_present_{};

  int rows_ = 25;
  int columns_ = 80;
  int top_ = 0;  // the first row and column of the text screen in view
  int left_ = 0;
  bool cut_ = false;  // the terminal has shown less than the whole text screen
  bool full_ = true;  // the next redraw draws everything
  bool shown_graphics_ = false;
  int shown_columns_ = 0;
  int picture_rows_ = 0;          // rows of the half-block picture, 0 when none
  std::vector<uint32_t> cells_;   // what the terminal shows: char | attribute << 8
  std::vector<uint64_t> blocks_;  // the colours of each half-block cell
  int at_row_ = -1;               // the terminal's cursor after the last output
  int at_column_ = -1;
  int attribute_ = -1;   // the colours last selected, -1 unknown
  int cursor_row_ = -1;  // where the program's cursor was shown
  int cursor_column_ = -1;
};

}  // namespace dosrun
