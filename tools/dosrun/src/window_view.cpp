/*
 * Shows the machine's screen in an SDL window and turns its key events into keys for the program.
 * Open has to succeed and Start has to supply the machine before Draw does anything. During the
 * run Pulse, WhilePaused and Next take events, check for a cancel and redraw, while Draw skips the
 * work when mode, cursor and video memory match what was last shown. HandleEvents records flags
 * and keys, and CheckCancel turns the flags into a stop of the machine. Finish shows the last
 * picture, saves it if asked, and waits for the window to be dismissed.
 */
#include "window_view.hpp"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "cp866.hpp"
#include "machine.hpp"
#include "screen_image.hpp"
#include "sdl_library.hpp"

namespace dosrun {
namespace {

constexpr auto kInterval = std::chrono::milliseconds(33);
const SdlLibrary* api = nullptr;  // once a window has been opened
constexpr int kBlinkMs = 267;     // the text cursor is on and off this long, as on a VGA card

// The code points of a UTF-8 text (SDL's text input events).
std::vector<char32_t> CodePoints(const char* text) {
  std::vector<char32_t> out;
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  while (*p) {
    char32_t c = *p;
    int more = 0;
    if (c >= 0xF0) {
      c &= 0x07;
      more = 3;
    } else if (c >= 0xE0) {
      c &= 0x0F;
      more = 2;
    } else if (c >= 0xC0) {
      c &= 0x1F;
      more = 1;
    }
    ++p;
    // Each continuation byte adds six bits: 0xD0 0x96 gives 0x10, then 0x10 << 6 | 0x16 = 0x416.
    // The closing zero is no continuation byte, so a sequence cut short ends the loop there and is
    // dropped below.
    for (; more > 0 && (*p & 0xC0) == 0x80; --more) c = (c << 6) | (*p++ & 0x3F);
    if (more == 0) out.push_back(c);
  }
  return out;
}

// Lets Finish ignore a modifier or lock key pressed alone, which should not close the window.
bool ModifierOnly(SDL_Keycode key) {
  switch (key) {
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
    case SDLK_LCTRL:
    case SDLK_RCTRL:
    case SDLK_LALT:
    case SDLK_RALT:
    case SDLK_LGUI:
    case SDLK_RGUI:
    case SDLK_CAPSLOCK:
    case SDLK_NUMLOCKCLEAR:
    case SDLK_MODE:
      return true;
    default:
      return false;
  }
}

}  // namespace

struct WindowView::Sdl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  bool unseen = false;  // a driver that shows nothing (SDL_VIDEODRIVER=dummy)
  // What the window shows now, to redraw only on a change.
  std::vector<uint8_t> shown;
  RgbImage image;

  // The texture goes before its renderer, because destroying the renderer frees its textures too.
  // The tests matter when Open fails halfway and only some of the three exist.
  ~Sdl() {
    if (texture) api->SDL_DestroyTexture(texture);
    if (renderer) api->SDL_DestroyRenderer(renderer);
    if (window) api->SDL_DestroyWindow(window);
    // SDL stays loaded until the process ends: SDL_Quit would unload the X11
    // libraries it opened, and what they keep would be lost to leak checks.
  }
};

WindowView::WindowView(KeySource* inner) : inner_(inner) {}

bool WindowView::Available() { return true; }

// Defaulted here and not in the header, because deleting sdl_ needs the complete Sdl type.
WindowView::~WindowView() = default;

bool WindowView::Open(const std::string& program, std::string& error) {
  program_ = program;
  // Has to be set before an Sdl object exists, since that object's destructor calls through it.
  api = LoadSdl(error);
  if (!api) return false;
  sdl_ = std::make_unique<Sdl>();
  api->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl-C on the terminal stays ours
  if (api->SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot open a window: ") + api->SDL_GetError();
    sdl_.reset();
    return false;
  }
  // With no display SDL falls back to drivers that show nothing; a window
  // no one sees would wait for a key no one can press.
  const char* driver = api->SDL_GetCurrentVideoDriver();
  const bool unseen =
      driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  // When SDL_VIDEODRIVER is set, such a driver was asked for, and the run goes on with a window
  // nobody sees.
  if (unseen && !std::getenv("SDL_VIDEODRIVER")) {
    error = "cannot open a window: there is no display (DISPLAY is not set)";
    sdl_.reset();
    return false;
  }
  sdl_->unseen = unseen;
  sdl_->window =
      api->SDL_CreateWindow(program.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                            kScreenImageWidth, kScreenImageHeight, SDL_WINDOW_SHOWN);
  if (sdl_->window) {
    sdl_->renderer = api->SDL_CreateRenderer(sdl_->window, -1, 0);
    // Without flags SDL picks the renderer itself; the software one is tried only when that fails.
    if (!sdl_->renderer)
      sdl_->renderer = api->SDL_CreateRenderer(sdl_->window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (sdl_->renderer) {
    sdl_->texture =
        api->SDL_CreateTexture(sdl_->renderer, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING,
                               kScreenImageWidth, kScreenImageHeight);
  }
  // One test covers all three calls: without a window no renderer is made, and without a renderer
  // no texture. The error is read before reset, whose SDL calls could replace it.
  if (!sdl_->texture) {
    error = std::string("cannot open a window: ") + api->SDL_GetError();
    sdl_.reset();
    return false;
  }
  api->SDL_StartTextInput();
  SetState("starting");
  return true;
}

void WindowView::Start(Machine& machine) {
  machine_ = &machine;
  SetState("running");
  Present();
}

void WindowView::SetState(const std::string& state) {
  // Repeated calls with the same state cost nothing, so callers need not track what the title
  // says.
  if (state == state_ || !sdl_) return;
  state_ = state;
  const std::string title = program_ + " - " + state + " - dosrun";
  api->SDL_SetWindowTitle(sdl_->window, title.c_str());
}

void WindowView::HandleEvents(int wait_ms) {
  SDL_Event event;
  // Only the first event is waited for, at most wait_ms; the rest of the queue is then emptied
  // without waiting.
  bool have = wait_ms > 0 ? api->SDL_WaitEventTimeout(&event, wait_ms) != 0
                          : api->SDL_PollEvent(&event) != 0;
  for (; have; have = api->SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT:
        closed_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) dirty_ = true;
        break;
      case SDL_KEYDOWN: {
        // Only keys that bring no text are queued here. Printable characters arrive as
        // SDL_TEXTINPUT with the keyboard layout and Shift applied, so queuing them here as well
        // would type them twice.
        const SDL_Keycode key = event.key.keysym.sym;
        if ((event.key.keysym.mod & KMOD_CTRL) && key == SDLK_c) {
          interrupted_ = true;
        } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
          typed_.push_back(13);
        } else if (key == SDLK_BACKSPACE) {
          typed_.push_back(8);
        } else if (key == SDLK_TAB) {
          typed_.push_back(9);
        } else if (key == SDLK_ESCAPE) {
          typed_.push_back(27);
        }
        break;
      }
      case SDL_TEXTINPUT:
        for (char32_t c : CodePoints(event.text.text)) {
          // A character without a CP866 code is dropped.
          if (auto key = Cp866FromUnicode(c)) typed_.push_back(*key);
        }
        break;
      default:
        break;
    }
  }
  if (inner_) typed_.clear();  // the keys come from elsewhere
}

bool WindowView::CheckCancel() {
  // Neither flag is ever reset, so after the first cancel every later call returns true as well.
  if (!interrupted_ && !closed_) return false;
  if (machine_) machine_->Cancel(closed_ ? "stopped: the window was closed" : "stopped by Ctrl-C");
  return true;
}

void WindowView::Pulse() {
  // Draw sets last_present_ even when the picture is unchanged, so this also limits how often
  // events are polled here.
  if (std::chrono::steady_clock::now() - last_present_ < kInterval) return;
  HandleEvents(0);
  if (CheckCancel()) return;
  Present();
}

void WindowView::Present() {
  const auto now = std::chrono::steady_clock::now();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
  // Even stretches of 267 ms show the cursor: it is on for 0 to 266 ms and off for 267 to 533.
  Draw((ms.count() / kBlinkMs) % 2 == 0, false, false);
}

void WindowView::Draw(bool cursor, bool force, bool read_back) {
  if (!sdl_ || !machine_) return;
  last_present_ = std::chrono::steady_clock::now();
  const Video& video = machine_->Screen();
  const uint8_t* memory = machine_->Memory();
  // The state that decides the picture: mode, cursor, and the video memory shown.
  std::vector<uint8_t> state = {video.Mode(), video.CursorRow(), video.CursorColumn(),
                                static_cast<uint8_t>(cursor)};
  if (video.Graphics()) {
    state.insert(state.end(), memory + Video::kFrameBase,
                 memory + Video::kFrameBase + Video::kWidth * Video::kHeight);
  } else {
    // Always compares 4000 bytes; a 40-column screen shows the first 2000, so a change behind them
    // also causes a redraw.
    state.insert(state.end(), memory + Video::kTextBase,
                 memory + Video::kTextBase + Video::kRows * Video::kColumns * 2);
  }
  // An exposed window may have lost its contents although the state is the same, which is what
  // dirty_ is for.
  if (!force && !dirty_ && state == sdl_->shown) return;
  sdl_->shown = std::move(state);
  dirty_ = false;
  sdl_->image = DrawScreen(video, memory, cursor);
  api->SDL_UpdateTexture(sdl_->texture, nullptr, sdl_->image.rgb.data(), sdl_->image.width * 3);
  api->SDL_RenderClear(sdl_->renderer);
  api->SDL_RenderCopy(sdl_->renderer, sdl_->texture, nullptr, nullptr);
  // Must come before SDL_RenderPresent, after which the contents of the back buffer are undefined.
  if (read_back) ReadBack();
  api->SDL_RenderPresent(sdl_->renderer);
}

// What the renderer holds before it is presented is the frame the window
// shows; a capture takes that (or the drawn image when it cannot be read).
void WindowView::ReadBack() {
  std::vector<uint8_t> shown(sdl_->image.rgb.size());
  int width = 0;
  int height = 0;
  api->SDL_GetRendererOutputSize(sdl_->renderer, &width, &height);
  // The buffer is sized for the drawn image, so a frame of another size is not read: a larger one
  // would overrun it.
  if (width == sdl_->image.width && height == sdl_->image.height &&
      api->SDL_RenderReadPixels(sdl_->renderer, nullptr, SDL_PIXELFORMAT_RGB24, shown.data(),
                                sdl_->image.width * 3) == 0) {
    sdl_->image.rgb = std::move(shown);
  }
}

bool WindowView::WhilePaused(int line) {
  SetState("paused at line " + std::to_string(line));
  HandleEvents(0);
  if (CheckCancel()) return false;
  Present();
  return true;
}

void WindowView::Resume() { SetState("running"); }

std::optional<uint8_t> WindowView::Next() {
  if (inner_) {
    // The events are taken after the key, so a close that came in the meantime still cancels the
    // run, and the key is then dropped.
    const std::optional<uint8_t> key = inner_->Next();
    HandleEvents(0);
    if (CheckCancel()) return std::nullopt;
    return key;
  }
  SetState("waiting for a key");
  for (;;) {
    if (CheckCancel()) return std::nullopt;
    if (!typed_.empty()) {
      const uint8_t key = typed_.front();
      typed_.pop_front();
      SetState("running");
      return key;
    }
    // Drawing on each round keeps the cursor blinking, and the timed wait below keeps the loop
    // from spinning.
    Present();
    HandleEvents(static_cast<int>(kInterval.count()));
  }
}

bool WindowView::Finish(const std::string& state, const std::string& capture, std::string& error) {
  if (!sdl_ || !machine_) return true;
  // Forced, because an unchanged screen would otherwise return early and skip the read back for
  // the capture.
  Draw(true, true, !capture.empty());
  bool saved = true;
  if (!capture.empty()) saved = WriteRgbPng(capture, sdl_->image, error);
  // Keys typed while the program ran do not close the window.
  api->SDL_PumpEvents();
  // Flushing removes only what is already queued, hence the pump first. The range of types also
  // covers key releases.
  api->SDL_FlushEvents(SDL_KEYDOWN, SDL_TEXTINPUT);
  if (sdl_->unseen) return saved;  // no one could press the key
  SetState(state + " - press a key to close");
  while (!closed_) {
    // Checked at least about every 100 ms, as the wait below gives up after that time.
    if (dismissed_ && dismissed_()) break;
    SDL_Event event;
    if (!api->SDL_WaitEventTimeout(&event, 100)) continue;
    if (event.type == SDL_QUIT) break;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) break;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
      Draw(true, true, false);
    }
    if (event.type == SDL_KEYDOWN && !ModifierOnly(event.key.keysym.sym)) break;
  }
  return saved;
}

}  // namespace dosrun
