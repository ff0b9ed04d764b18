/*
 * Opens the SDL2 shared library at run time and fills one table of function pointers that all
 * callers share.
 */
#include "sdl_library.hpp"

#include <dlfcn.h>

namespace dosrun {

const SdlLibrary* LoadSdl(std::string& error) {
  static SdlLibrary library;
  // Set only after every function has been found, so a failed call is tried again from the start
  // the next time.
  static bool loaded = false;
  if (loaded) return &library;
  void* handle = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    error = std::string("cannot load SDL2 for the window: ") + (why ? why : "not found");
    return nullptr;
  }
// Contains return statements that leave LoadSdl at the first missing function.
#define DOSRUN_SDL_RESOLVE(name)                                                 \
  library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, #name)); \
  if (!library.name) {                                                           \
    error = "cannot load SDL2 for the window: it has no " #name;                 \
    return nullptr;                                                              \
  }
  DOSRUN_SDL_FUNCTIONS(DOSRUN_SDL_RESOLVE)
#undef DOSRUN_SDL_RESOLVE
  loaded = true;  // SDL stays loaded until the process ends
  return &library;
}

}  // namespace dosrun
