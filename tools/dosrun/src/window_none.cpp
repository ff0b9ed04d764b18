// WindowView of a dosrun built without SDL2: there is no window.
#include "window_view.hpp"

namespace dosrun {

// The empty definition completes the type for the unique_ptr member, which the destructor below
// could not delete if it were incomplete.
struct WindowView::Sdl {};

WindowView::WindowView(KeySource* inner) : inner_(inner) {}
bool WindowView::Available() { return false; }
WindowView::~WindowView() = default;

bool WindowView::Open(const std::string&, std::string& error) {
  error = "--window is not available: this dosrun was built without SDL2 (libsdl2-dev)";
  return false;
}

void WindowView::Start(Machine& machine) { machine_ = &machine; }
void WindowView::Pulse() {}
void WindowView::Present() {}
// Keys from inner_ still reach the program without a window; with no inner_ the result is empty.
std::optional<uint8_t> WindowView::Next() { return inner_ ? inner_->Next() : std::nullopt; }
// True lets a stepped run carry on.
bool WindowView::WhilePaused(int) { return true; }
void WindowView::Resume() {}
bool WindowView::Finish(const std::string&, const std::string&, std::string&) { return true; }
void WindowView::HandleEvents(int) {}
bool WindowView::CheckCancel() { return false; }
void WindowView::SetState(const std::string&) {}
void WindowView::Draw(bool, bool, bool) {}
void WindowView::ReadBack() {}

}  // namespace dosrun
