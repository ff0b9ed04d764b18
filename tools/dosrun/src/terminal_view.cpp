/*
 * Shows an emulated machine's screen on a real terminal and turns the bytes typed there into keys.
 * Start takes the terminal over; GiveBack, called by Finish or the destructor, returns it. In
 * between, Present compares the screen with a cached copy of what was sent and writes the
 * differences as one string. The drawing helpers share at_row_, at_column_ and attribute_, a model
 * of the terminal's cursor and colours, so output that goes round MoveTo and SetAttribute has to
 * correct them. Ctrl-C, as a signal or a typed byte, sets one flag, which Pulse and Next turn into
 * a cancelled run.
 */
#include "terminal_view.hpp"

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "cp866.hpp"
#include "machine.hpp"
#include "picture.hpp"
#include "screen_image.hpp"
#include "terminal_guard.hpp"

namespace dosrun {
namespace {

constexpr auto kInterval = std::chrono::milliseconds(33);
// A cell uses only 16 bits, so this value equals no real cell and forces a draw.
constexpr uint32_t kUnknownCell = 0xFFFFFFFFu;
constexpr int kMaxColumns = 80;
const char kNotice[] =
    "graphics mode 320x200, 256 colours: dosrun --window shows it, --png FILE saves it";

volatile sig_atomic_t interrupted = 0;
volatile sig_atomic_t resized = 0;
struct sigaction previous_interrupt, previous_resize;

// The first Ctrl-C (a SIGINT where the terminal still makes one) ends the run
// through the pulse; a second one ends the process at once.
void OnInterrupt(int number) {
  // The default action runs no destructors or atexit functions, so the terminal is restored first.
  // The raised signal stays blocked until this handler returns and then ends the process. A typed
  // byte 3 sets the flag too, so the first SIGINT after it already takes this path.
  if (interrupted) {
    terminal_guard::Restore();
    signal(number, SIG_DFL);
    raise(number);
    return;
  }
  interrupted = 1;
}

void OnResize(int) { resized = 1; }

void Install(int number, void (*handler)(int), struct sigaction* old) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a wait for input returns to look at the flags
  sigaction(number, &action, old);
}

void InstallHandlers() {
  Install(SIGINT, OnInterrupt, &previous_interrupt);
  Install(SIGWINCH, OnResize, &previous_resize);
}

void RemoveHandlers() {
  sigaction(SIGINT, &previous_interrupt, nullptr);
  sigaction(SIGWINCH, &previous_resize, nullptr);
}

// The ANSI colour number of a CGA colour (which counts blue as 1, ANSI red).
int AnsiColour(int cga) {
  static const int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kAnsi[cga & 7];
}

}  // namespace

// The state lives between calls, so a UTF-8 character split over two reads still decodes. In the
// switch, continue means the byte is used up, while break lets it be handled below as ordinary
// text.
bool TerminalKeyDecoder::Feed(const uint8_t* bytes, size_t count, std::deque<uint8_t>& keys) {
  bool go_on = true;
  for (size_t i = 0; i < count; ++i) {
    const uint8_t b = bytes[i];
    switch (state_) {
      case State::kEscape:
        state_ = State::kText;
        if (b == '[') {
          state_ = State::kCsi;
          continue;
        }
        if (b == 'O') {
          state_ = State::kSs3;
          continue;
        }
        keys.push_back(27);  // Escape, then the key that follows it
        break;
      case State::kCsi:
        if (b >= 0x40 && b <= 0x7E) state_ = State::kText;
        continue;
      case State::kSs3:
        state_ = State::kText;
        continue;
      case State::kUtf8:
        if ((b & 0xC0) == 0x80) {
          // Each continuation byte adds six bits: D0 90 starts with 0x10 and becomes 0x410.
          code_point_ = (code_point_ << 6) | (b & 0x3F);
          if (--pending_ == 0) {
            state_ = State::kText;
            if (auto key = Cp866FromUnicode(code_point_)) keys.push_back(*key);
          }
          continue;
        }
        state_ = State::kText;  // a broken sequence: this byte starts anew
        break;
      case State::kText:
        break;
    }
    // CR LF counts as one Enter; after_cr_ is a member so that the pair may be split between
    // reads.
    const bool lf_after_cr = b == '\n' && after_cr_;
    after_cr_ = b == '\r';
    if (lf_after_cr) continue;
    if (b == 3) {
      go_on = false;
    } else if (b == 27) {
      state_ = State::kEscape;
    } else if (b == '\r' || b == '\n') {
      keys.push_back(13);
    } else if (b == 0x7F) {
      keys.push_back(8);
    } else if (b < 0x80) {
      keys.push_back(b);
    } else if ((b & 0xE0) == 0xC0) {
      code_point_ = b & 0x1F;
      pending_ = 1;
      state_ = State::kUtf8;
    } else if ((b & 0xF0) == 0xE0) {
      code_point_ = b & 0x0F;
      pending_ = 2;
      state_ = State::kUtf8;
    } else if ((b & 0xF8) == 0xF0) {
      code_point_ = b & 0x07;
      pending_ = 3;
      state_ = State::kUtf8;
    }  // any other byte is no UTF-8 and gives no key
  }
  if (state_ == State::kEscape) {  // Escape alone
    keys.push_back(27);
    state_ = State::kText;
  }
  return go_on;
}

TerminalView::TerminalView(int out_fd, int in_fd, KeySource* inner)
    : out_fd_(out_fd), in_fd_(in_fd), inner_(inner) {}

// For a way out without Finish; GiveBack clears started_, so the terminal is not given back twice.
TerminalView::~TerminalView() {
  if (started_) GiveBack("\x1b[0m\x1b[?25h\r\n");
}

void TerminalView::ReadSize() {
  winsize size{};
  // A failed or zero answer keeps the size known before, at first 25 by 80.
  if (ioctl(out_fd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    rows_ = size.ws_row;
    columns_ = size.ws_col;
  }
}

void TerminalView::Start(Machine& machine) {
  machine_ = &machine;
  ReadSize();
  const char* colours = std::getenv("COLORTERM");
  truecolor_ =
      colours && (std::strcmp(colours, "truecolor") == 0 || std::strcmp(colours, "24bit") == 0);
  interrupted = 0;
  resized = 0;
  // Without ICRNL Enter arrives as 13, and without ISIG Ctrl-C arrives as byte 3 for the decoder
  // instead of a signal.
  raw_keys_ = terminal_guard::MakeRaw(in_fd_, ICRNL | INLCR | IGNCR | IXON | ISTRIP | BRKINT,
                                      ICANON | ECHO | ISIG | IEXTEN);
  terminal_guard::ResetScreenOn(out_fd_);
  InstallHandlers();
  started_ = true;
  // The terminal's lines go up into its scroll-back, the screen starts blank.
  std::string out = "\x1b[0m";
  MoveTo(out, rows_ - 1, 0);
  out.append(static_cast<size_t>(rows_), '\n');
  out += "\x1b[H";
  at_row_ = 0;
  at_column_ = 0;
  Write(out);
  full_ = true;
  Present();
}

void TerminalView::Pulse() {
  if (std::chrono::steady_clock::now() - last_present_ < kInterval) return;
  if (raw_keys_) ReadTyped(0);
  if (CheckInterrupt()) return;
  Present();
}

bool TerminalView::CheckInterrupt() {
  // The flag stays set until the next Start, so each later Next returns no key either.
  if (!interrupted) return false;
  if (machine_) machine_->Cancel("stopped by Ctrl-C");
  return true;
}

bool TerminalView::ReadTyped(int timeout_ms) {
  pollfd wait{in_fd_, POLLIN, 0};
  const int ready = poll(&wait, 1, timeout_ms);
  if (ready <= 0) return true;  // nothing yet, or a signal came
  uint8_t bytes[256];
  const ssize_t n = read(in_fd_, bytes, sizeof bytes);
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return true;
  if (n <= 0) {  // the terminal has gone
    input_ended_ = true;
    return false;
  }
  if (!decoder_.Feed(bytes, static_cast<size_t>(n), typed_)) interrupted = 1;
  if (inner_) typed_.clear();  // the keys come from elsewhere
  return true;
}

std::optional<uint8_t> TerminalView::Next() {
  if (inner_) {
    const std::optional<uint8_t> key = inner_->Next();
    // Read after the inner source, so a Ctrl-C typed meanwhile discards the key just fetched.
    if (raw_keys_) ReadTyped(0);
    if (CheckInterrupt()) return std::nullopt;
    return key;
  }
  for (;;) {
    if (CheckInterrupt()) return std::nullopt;
    // Keys decoded before the input ended are still handed out, one a call; a Ctrl-C overtakes
    // them.
    if (!typed_.empty()) {
      const uint8_t key = typed_.front();
      typed_.pop_front();
      return key;
    }
    if (input_ended_ || !raw_keys_) return std::nullopt;
    if (resized) Present();
    if (!ReadTyped(-1)) return std::nullopt;
  }
}

void TerminalView::Present() {
  if (!started_ || !machine_) return;
  last_present_ = std::chrono::steady_clock::now();
  if (resized) {
    resized = 0;
    ReadSize();
    full_ = true;
  }
  const Video& video = machine_->Screen();
  const bool graphics = video.Graphics();
  const int columns = graphics ? 0 : video.ColumnsOfMode();
  if (graphics != shown_graphics_ || columns != shown_columns_) full_ = true;
  // Runs before full_ is looked at, because moving the view sets it.
  if (!graphics) FollowCursor(video.CursorRow(), video.CursorColumn(), columns);
  std::string out;
  if (full_) {
    // The clear wipes everything the caches describe, so they all start over; -1 as the cursor
    // position matches no clamped one.
    out += "\x1b[0m\x1b[H\x1b[2J";
    attribute_ = 0x07;
    at_row_ = 0;
    at_column_ = 0;
    cells_.assign(static_cast<size_t>(Video::kRows) * kMaxColumns, kUnknownCell);
    blocks_.clear();
    cursor_row_ = -1;
    cursor_column_ = -1;
    shown_graphics_ = graphics;
    shown_columns_ = columns;
  }
  if (graphics) {
    DrawPicture(out);
  } else {
    DrawText(out);
  }
  full_ = false;
  if (out.empty()) return;
  // The cursor is hidden while cells are drawn; DrawText shows it again at its end, a picture
  // leaves it hidden.
  Write("\x1b[?25l" + out);
}

void TerminalView::DrawText(std::string& out) {
  const Video& video = machine_->Screen();
  const uint8_t* cells = machine_->Memory() + Video::kTextBase;
  const int columns = video.ColumnsOfMode();
  const int rows = std::min(Video::kRows, rows_);
  const int width = std::min(columns, columns_);
  for (int row = top_; row < top_ + rows; ++row) {
    for (int column = left_; column < left_ + width; ++column) {
      // Two bytes a cell, the character and then its attribute. The cache below is indexed by
      // place on the text screen, not on the terminal, which works because a moved view redraws
      // everything.
      const uint8_t* cell = cells + (row * columns + column) * 2;
      const uint32_t shown = cell[0] | (static_cast<uint32_t>(cell[1]) << 8);
      uint32_t& was = cells_[static_cast<size_t>(row * kMaxColumns + column)];
      if (was == shown) continue;
      was = shown;
      MoveTo(out, row - top_, column - left_);
      SetAttribute(out, cell[1]);
      AppendUtf8(out, Cp866Glyph(cell[0]));
      // Row -1 equals no target, so the next MoveTo sends a full position.
      if (++at_column_ >= columns_) at_row_ = -1;  // the terminal waits to wrap
    }
  }
  const int cursor_row = std::clamp<int>(video.CursorRow() - top_, 0, rows - 1);
  const int cursor_column = std::clamp<int>(video.CursorColumn() - left_, 0, width - 1);
  // Present hides the cursor ahead of any output, so it is shown again even when it has not moved.
  if (out.empty() && cursor_row == cursor_row_ && cursor_column == cursor_column_) return;
  MoveTo(out, cursor_row, cursor_column);
  out += "\x1b[?25h";
  cursor_row_ = cursor_row;
  cursor_column_ = cursor_column;
}

// A terminal smaller than the text screen shows the part of it around the
// cursor: the view moves by as little as keeps the cursor in it.
void TerminalView::FollowCursor(int row, int column, int text_columns) {
  const int rows = std::min(Video::kRows, rows_);
  const int width = std::min(text_columns, columns_);
  if (rows < Video::kRows || width < text_columns) cut_ = true;
  // With 10 of 25 rows in view from row 0, a cursor on row 12 gives 12 - 10 + 1 = 3, so rows 3 to
  // 12 show.
  auto follow = [](int at, int first, int shown, int total) {
    at = std::clamp(at, 0, total - 1);
    if (at < first) first = at;
    if (at >= first + shown) first = at - shown + 1;
    return std::clamp(first, 0, total - shown);
  };
  const int top = follow(row, top_, rows, Video::kRows);
  const int left = follow(column, left_, width, text_columns);
  if (top == top_ && left == left_) return;
  top_ = top;
  left_ = left;
  full_ = true;
}

void TerminalView::DrawPicture(std::string& out) {
  if (!truecolor_ || rows_ < 2) {
    if (full_) DrawNotice(out, 0);
    picture_rows_ = 0;
    return;
  }
  // Two pixels a cell, one above the other, keep the picture's proportions.
  int rows = std::min(Video::kRows, rows_ - 1);
  int width = std::min(kMaxColumns, columns_);
  // A 320x200 picture in cells two pixels high needs 10 rows for 32 columns. At 80 columns and 24
  // rows, 800 > 768 narrows the width to 77; at 40 columns the rows round up from 12.5 to 13.
  if (width * 10 > rows * 32) {
    width = (rows * 32 + 5) / 10;
  } else {
    rows = (width * 10 + 31) / 32;
  }
  if (full_ || rows != picture_rows_) {
    full_ = true;
    // A colour pair fills 48 bits, so all 64 set matches none and every cell is drawn.
    blocks_.assign(static_cast<size_t>(rows) * width, ~uint64_t{0});
  }
  picture_rows_ = rows;
  const RgbImage small = Resample(FrameImage(machine_->Screen().Frame()), width, rows * 2);
  char colours[64];
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < width; ++column) {
      // The image has two pixel rows for each row of cells; the foreground paints the upper, the
      // background the lower.
      const uint8_t* top = &small.rgb[(static_cast<size_t>(row * 2) * width + column) * 3];
      const uint8_t* bottom = top + static_cast<size_t>(width) * 3;
      const uint64_t both = (static_cast<uint64_t>(top[0]) << 40) | (uint64_t{top[1]} << 32) |
                            (uint64_t{top[2]} << 24) | (uint64_t{bottom[0]} << 16) |
                            (uint64_t{bottom[1]} << 8) | bottom[2];
      uint64_t& was = blocks_[static_cast<size_t>(row * width + column)];
      if (was == both) continue;
      was = both;
      MoveTo(out, row, column);
      std::snprintf(colours, sizeof colours, "\x1b[38;2;%d;%d;%d;48;2;%d;%d;%dm", top[0], top[1],
                    top[2], bottom[0], bottom[1], bottom[2]);
      out += colours;
      // These colours went round SetAttribute, so its memory is made unknown and its next call
      // writes.
      attribute_ = -1;
      AppendUtf8(out, U'\u2580');  // upper half block
      if (++at_column_ >= columns_) at_row_ = -1;
    }
  }
  if (full_) DrawNotice(out, rows);
}

void TerminalView::DrawNotice(std::string& out, int row) {
  MoveTo(out, row, 0);
  SetAttribute(out, 0x07);
  // The last column stays free, so the terminal does not wait to wrap and at_column_ stays exact;
  // the text is ASCII, one byte a column.
  const size_t room = static_cast<size_t>(std::max(columns_ - 1, 0));
  const std::string text(kNotice, std::min(room, sizeof kNotice - 1));
  out += text;
  out += "\x1b[K";
  at_column_ += static_cast<int>(text.size());
}

void TerminalView::MoveTo(std::string& out, int row, int column) {
  if (row == at_row_ && column == at_column_) return;
  char move[32];
  std::snprintf(move, sizeof move, "\x1b[%d;%dH", row + 1, column + 1);
  out += move;
  at_row_ = row;
  at_column_ = column;
}

void TerminalView::SetAttribute(std::string& out, uint8_t attribute) {
  if (attribute_ == attribute) return;
  attribute_ = attribute;
  if (attribute == 0x07) {
    out += "\x1b[0m";
    return;
  }
  // Light grey and black, the usual colours, are the terminal's own.
  const int fg = attribute & 0x0F;
  const int bg = (attribute >> 4) & 0x07;
  // Attribute 0x1F has foreground 15, 90 + 7 = 97, and background 1, 40 + 4 = 44. Bit 7 is left
  // out of the background.
  const int fg_code = fg == 7 ? 39 : ((fg & 8) ? 90 : 30) + AnsiColour(fg);
  const int bg_code = bg == 0 ? 49 : 40 + AnsiColour(bg);
  char sgr[32];
  std::snprintf(sgr, sizeof sgr, "\x1b[0;%d;%dm", fg_code, bg_code);
  out += sgr;
}

void TerminalView::Finish() {
  if (!started_) return;
  Present();
  std::string out = "\x1b[0m";
  int below = 0;
  if (shown_graphics_) {
    below = picture_rows_ + 1;
  } else {
    const Video& video = machine_->Screen();
    const uint8_t* cells = machine_->Memory() + Video::kTextBase;
    const int columns = video.ColumnsOfMode();
    // The count of rows to keep: down to the cursor, then further to the last row with a character
    // other than space or 0. A cursor on row 5 and text on row 9 give 6, then 10.
    below = std::min<int>(video.CursorRow(), Video::kRows - 1) + 1;
    for (int row = below; row < Video::kRows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const uint8_t ch = cells[(row * columns + column) * 2];
        if (ch != ' ' && ch != 0) below = row + 1;
      }
    }
    // The rows written last stay in view.
    const int top = std::max(0, below - rows_);
    if (top != top_) {
      top_ = top;
      full_ = true;
      Present();
    }
    // top_ is read back, since FollowCursor inside Present may have moved the view to keep the
    // cursor in it.
    below -= top_;
  }
  if (below < rows_) {
    MoveTo(out, below, 0);
  } else {
    MoveTo(out, rows_ - 1, 0);
    out += "\r\n";
  }
  out += "\x1b[?25h";
  if (cut_) {
    out += "dosrun: the terminal showed " + std::to_string(rows_) + "x" + std::to_string(columns_) +
           " of the " + std::to_string(Video::kRows) + "x" + std::to_string(shown_columns_) +
           " screen; the view followed the cursor\r\n";
  }
  GiveBack(out);
}

// Restore comes after the last output and the handlers go last, so a Ctrl-C in between still meets
// OnInterrupt. ScreenGivenBack keeps Restore from resetting colours and cursor again.
void TerminalView::GiveBack(const std::string& out) {
  Write(out);
  terminal_guard::ScreenGivenBack();
  terminal_guard::Restore();
  RemoveHandlers();
  raw_keys_ = false;
  started_ = false;
}

void TerminalView::Write(const std::string& out) {
  size_t done = 0;
  while (done < out.size()) {
    const ssize_t n = write(out_fd_, out.data() + done, out.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
      return;  // the terminal is gone
    }
  }
}

}  // namespace dosrun
