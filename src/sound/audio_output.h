// The audio device of the cue player: opened for a cue, closed when the
// player has been idle a while. It plays one sound at a time and knows when
// the last sample of it went to the device. No Qt.
#pragma once
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "sound/sdl_audio_calls.h"
#include "sound/wave_decoder.h"

namespace lw::sound {

using Clock = std::chrono::steady_clock;

// When the samples of one playback reached the device (zero: not yet).
struct PlaybackTimes {
  Clock::time_point started, firstSample, lastSample;
};

class AudioOutput {
public:
  // Called on the audio thread once the last sample of playback `id` has been
  // handed to the device. It must not call back into this object.
  using EndHandler = std::function<void(uint64_t id)>;

  explicit AudioOutput(EndHandler onEnd);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Loads the sound library, initialises SDL's audio and opens the default
  // device. Returns false with the reason in `why` when there is none.
  bool Open(std::string& why);
  // Closes the device, which ends its stream and its thread; SDL's audio
  // stays initialised for the next Open. SDL waits out two periods of the
  // device before its thread ends, so the close finishes on a thread of its
  // own and the caller goes on at once.
  void Close();
  bool IsOpen() const { return device_ != 0; }
  // What the callback hands over: fixed, so a cue can be converted before
  // the device is opened; SDL adapts it to the hardware.
  static constexpr DeviceFormat Format() { return {44100, AUDIO_S16SYS, 1}; }

  // Starts `pcm` (in Format()) from its first sample, cutting off whatever
  // plays. False when the device no longer plays (it was lost).
  bool Start(std::shared_ptr<const std::vector<uint8_t>> pcm, uint64_t id);
  // Stops the playback, if any, without an end report.
  void Stop();
  PlaybackTimes Times() const;
  // Whether samples are held: only while a playback runs.
  bool HoldsSamples() const;

private:
  // What the callback of one opened device reaches: a device being closed
  // hands over only silence.
  struct Stream {
    AudioOutput* out;
    uint8_t silence = 0;
    bool live = true;  // under that device's lock
  };
  static void Callback(void* stream, Uint8* out, int len);
  void Fill(Uint8* out, int len);

  EndHandler onEnd_;
  const SdlAudioCalls* sdl_ = nullptr;  // set by the first Open that finds the library
  SDL_AudioDeviceID device_ = 0;
  std::unique_ptr<Stream> stream_;
  std::thread closing_;  // closes the last device released
  bool audioInit_ = false;
  uint8_t silence_ = 0;
  // Shared with the audio thread, under the device lock.
  std::shared_ptr<const std::vector<uint8_t>> pcm_;
  size_t pos_ = 0;
  uint64_t id_ = 0;
  bool ended_ = true;
  PlaybackTimes times_;
};

}  // namespace lw::sound
