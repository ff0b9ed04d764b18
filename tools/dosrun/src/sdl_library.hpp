// SDL2, loaded when a window is opened: a run without a window does not load
// it and the many libraries it needs (about 10 ms of every start).
#pragma once

#include <SDL.h>

#include <string>

namespace dosrun {

#define DOSRUN_SDL_FUNCTIONS(X) \
  X(SDL_CreateRenderer)         \
  X(SDL_CreateTexture)          \
  X(SDL_CreateWindow)           \
  X(SDL_DestroyRenderer)        \
  X(SDL_DestroyTexture)         \
  X(SDL_DestroyWindow)          \
  X(SDL_FlushEvents)            \
  X(SDL_GetCurrentVideoDriver)  \
  X(SDL_GetError)               \
  X(SDL_GetRendererOutputSize)  \
  X(SDL_InitSubSystem)          \
  X(SDL_PollEvent)              \
  X(SDL_PumpEvents)             \
  X(SDL_RenderClear)            \
  X(SDL_RenderCopy)             \
  X(SDL_RenderPresent)          \
  X(SDL_RenderReadPixels)       \
  X(SDL_SetHint)                \
  X(SDL_SetWindowTitle)         \
  X(SDL_StartTextInput)         \
  X(SDL_UpdateTexture)          \
  X(SDL_WaitEventTimeout)

struct SdlLibrary {
#define DOSRUN_SDL_POINTER(name) decltype(&::name) name = nullptr;
  DOSRUN_SDL_FUNCTIONS(DOSRUN_SDL_POINTER)
#undef DOSRUN_SDL_POINTER
};

// Loads SDL2 the first time; nullptr with the reason in `error` when it
// cannot be loaded or lacks a function.
const SdlLibrary* LoadSdl(std::string& error);

}  // namespace dosrun
