// The program's screen in a window of its own (SDL2): the graphics screen
// with each pixel 3x3, the text screen drawn with the CP866 8x16 font on the
// same 960x600 pixels, redrawn while the program runs at most every 33 ms of
// wall time (so at 30 frames a second when it keeps drawing). Keys typed into
// the window are the program's keys (Enter, Backspace, Tab, Escape and the
// characters that CP866 has); Ctrl-C or closing the window ends the run. The
// title shows the program and whether it runs, waits for a key or has ended.
// After the run the window stays until a key is pressed or it is closed.
//
// Stepped (--debug-fds), the window keeps being redrawn and taking its
// events while the program waits between lines for the stepper's orders,
// the title saying at which line; keys typed then are kept for its READs,
// and closing the window (or Ctrl-C in it) ends the run there.
//
// A build without SDL2 has this class too; Open then says that the window
// is not available.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "keys.hpp"

namespace dosrun {

class Machine;

class WindowView : public KeySource {
 public:
  // Keys come from the window, or from `inner` when it is not null (--keys).
  explicit WindowView(KeySource* inner);
  // Whether this dosrun was built with SDL2, so that there can be a window.
  static bool Available();
  ~WindowView() override;
  WindowView(const WindowView&) = delete;
  WindowView& operator=(const WindowView&) = delete;

  // Opens the window for the program named `program`; false with a reason
  // when there is no window to be had.
  bool Open(const std::string& program, std::string& error);
  void Start(Machine& machine);
  // Called while the program runs: events, and a redraw when 33 ms have passed.
  void Pulse();
  // Draws the screen now, when it changed.
  void Present();
  std::optional<uint8_t> Next() override;
  // While the program waits at the start of `line`: events and a redraw.
  // False when the window was closed (or Ctrl-C typed), ending the run.
  bool WhilePaused(int line);
  // On from a pause.
  void Resume();
  // After the run the window also closes once `dismissed` says so (the
  // stepper is gone).
  void SetDismissal(std::function<bool()> dismissed) { dismissed_ = std::move(dismissed); }

  // After the run: shows the final screen with `state` in the title, saves it
  // as a PNG to `capture` unless that is empty, then waits for a key or the
  // window's close. False with a reason when the capture could not be saved.
  bool Finish(const std::string& state, const std::string& capture, std::string& error);

 private:
  struct Sdl;
  void HandleEvents(int wait_ms);
  bool CheckCancel();
  void SetState(const std::string& state);
  // Draws the screen when it changed (always when `force`); `read_back`
  // keeps the renderer's frame for a capture.
  void Draw(bool cursor, bool force, bool read_back);
  void ReadBack();

  KeySource* inner_;
  std::unique_ptr<Sdl> sdl_;
  Machine* machine_ = nullptr;
  std::string program_;
  std::string state_;
  std::deque<uint8_t> typed_;
  bool closed_ = false;
  bool interrupted_ = false;
  bool dirty_ = true;
  std::chrono::steady_clock::time_point last_present_{};
  std::function<bool()> dismissed_;
};

}  // namespace dosrun
