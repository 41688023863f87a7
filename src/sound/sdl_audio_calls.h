// The SDL calls the sound code makes, looked up in the sound library the
// first time a sound is needed: a run with its sound off maps none of SDL
// and the libraries SDL itself pulls in.
#pragma once
#include <SDL.h>

#include <memory>
#include <string>

namespace lw::sound {

// Every call, by its name without the SDL_ prefix.
#define LW_SDL_AUDIO_CALLS(X)                                                                                   \
  X(InitSubSystem) X(QuitSubSystem) X(GetError) X(SetHint) X(OpenAudioDevice) X(CloseAudioDevice)               \
  X(LockAudioDevice) X(UnlockAudioDevice) X(PauseAudioDevice) X(GetAudioDeviceStatus) X(RWFromConstMem)         \
  X(LoadWAV_RW) X(free) X(BuildAudioCVT) X(ConvertAudio)

// The pointer types come from SDL's own declarations, so the headers still
// check every call.
struct SdlAudioCalls {
#define LW_SDL_AUDIO_MEMBER(name) decltype(&SDL_##name) name = nullptr;
  LW_SDL_AUDIO_CALLS(LW_SDL_AUDIO_MEMBER)
#undef LW_SDL_AUDIO_MEMBER
};

inline constexpr char kSdlLibrary[] = "libSDL2-2.0.so.0";

// The calls of the program's one copy of the sound library, loaded by the
// first caller on any thread. Null, with the reason in `why`, when the
// library or one of its calls is missing; the answer does not change later.
// The library is never unloaded: SDL's audio thread runs in it until exit.
const SdlAudioCalls* SdlAudio(std::string& why);

// Loads `library` and looks up every call in it; null, with the reason in
// `why`, when that fails. SdlAudio() uses it once; tests name other files.
std::unique_ptr<const SdlAudioCalls> LoadSdlAudio(const char* library, std::string& why);

}  // namespace lw::sound
