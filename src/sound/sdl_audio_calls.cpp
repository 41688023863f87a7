/*
 * Loads the SDL library at run time and fills a table of function pointers from it. SdlAudio does
 * this once for the whole program and gives each caller the same table or the same failure text,
 * while LoadSdlAudio does the loading for a named library.
 */
#include "sound/sdl_audio_calls.h"

#include <dlfcn.h>

namespace lw::sound {
namespace {

std::string Reason(const char* what) {
  // dlerror clears its message as it returns it, so it is read once and kept.
  const char* e = dlerror();
  return std::string("the sound library cannot be loaded: ") + (e ? e : what);
}

template <typename Fn>
bool Resolve(void* lib, const char* name, Fn& fn) {
  fn = reinterpret_cast<Fn>(dlsym(lib, name));
  return fn != nullptr;
}

}  // namespace

std::unique_ptr<const SdlAudioCalls> LoadSdlAudio(const char* library, std::string& why) {
  void* lib = dlopen(library, RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    why = Reason(library);
    return nullptr;
  }
  auto calls = std::make_unique<SdlAudioCalls>();
// Expands to one lookup per listed call; the first one missing fails the whole load, so a returned
// table has no null entries.
#define LW_SDL_AUDIO_RESOLVE(name)                  \
  if (!Resolve(lib, "SDL_" #name, calls->name)) {   \
    why = Reason("SDL_" #name " is missing");       \
    dlclose(lib); /* nothing of it has run yet */   \
    return nullptr;                                 \
  }
  LW_SDL_AUDIO_CALLS(LW_SDL_AUDIO_RESOLVE)
#undef LW_SDL_AUDIO_RESOLVE
  return calls;
}

const SdlAudioCalls* SdlAudio(std::string& why) {
  struct Loaded {
    std::unique_ptr<const SdlAudioCalls> calls;
    std::string why;
  };
  // Never freed: a player destroyed at exit still calls through it.
  static const Loaded* const loaded = [] {
    auto* l = new Loaded;
    l->calls = LoadSdlAudio(kSdlLibrary, l->why);
    return l;
  }();
  if (!loaded->calls) why = loaded->why;
  return loaded->calls.get();
}

}  // namespace lw::sound
