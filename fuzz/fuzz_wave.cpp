// The cue player's open step on arbitrary bytes: SDL's wave loader, our
// chunk check and the conversion to the device's format. A bad file may only
// raise WaveError.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "sound/sdl_audio_calls.h"
#include "sound/wave_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Without SDL every input would end in the same WaveError: stop instead.
  static const bool loaded = [] {
    std::string why;
    if (!lw::sound::SdlAudio(why)) std::fprintf(stderr, "fuzz_wave: %s\n", why.c_str());
    return why.empty();
  }();
  if (!loaded) std::abort();
  // The format the player asks for, and one a sound server may give instead.
  static const lw::sound::DeviceFormat kDevices[] = {{44100, AUDIO_S16SYS, 1}, {48000, AUDIO_F32SYS, 2}};
  for (const auto& device : kDevices) {
    try {
      (void)lw::sound::DecodeWave(data, size, device);
    } catch (const lw::sound::WaveError&) {
    }
  }
  return 0;
}
