// The audio device of the cue player: opened for a cue, closed when the
// player has been idle a while. It plays one sound at a time, each on a
// stream of its own where the driver allows it, and knows when the last
// sample of it went to the device and when it has played out. No Qt.
#pragma once
#include <SDL.h>

#include <atomic>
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

// When the samples of one playback reached the device (zero: not yet), and
// when its last one is heard: its length after the first.
struct PlaybackTimes {
  Clock::time_point started, firstSample, lastSample, playedOut;
};

class AudioOutput {
public:
  // Called on the audio thread once the last sample of playback `id` has been
  // handed to the device, with the time it will have played out (never
  // earlier than now). It must not call back into this object.
  using EndHandler = std::function<void(uint64_t id, Clock::time_point playedOut)>;

  explicit AudioOutput(EndHandler onEnd);
  // On the given calls instead of the sound library's (a fake device).
  AudioOutput(EndHandler onEnd, const SdlAudioCalls* sdl) : onEnd_(std::move(onEnd)), sdl_(sdl) {}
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
  // The frames of one period of the device: long, so that a playing stream
  // wakes the sound server seldom; a cue never waits for one, since each
  // starts on a stream of its own.
  static constexpr Uint16 kFrames = 8192;
  bool IsOpen() const { return device_ != 0; }
  // What the callback hands over: fixed, so a cue can be converted before
  // the device is opened; SDL adapts it to the hardware.
  static constexpr DeviceFormat Format() { return {44100, AUDIO_S16SYS, 1}; }

  // Starts `pcm` (in Format()) from its first sample, cutting off whatever
  // plays. A device that has played a sound before is replaced by a fresh
  // one, whose first period is the cue's; a driver with one device (SDL's
  // dummy) keeps it, and the cue starts at its next period. False when the
  // device no longer plays (it was lost).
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
  // A released device, closing on a thread of its own.
  struct Closing {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  static void Callback(void* stream, Uint8* out, int len);
  void Fill(Uint8* out, int len, uint8_t silence);
  bool OpenDevice(SDL_AudioDeviceID& device, std::unique_ptr<Stream>& stream, std::string& why);
  void JoinClosing(bool all);

  EndHandler onEnd_;
  const SdlAudioCalls* sdl_ = nullptr;  // set by the first Open that finds the library
  SDL_AudioDeviceID device_ = 0;
  std::unique_ptr<Stream> stream_;
  std::vector<Closing> closing_;
  bool started_ = false;  // the open device has been handed a sound
  bool audioInit_ = false;
  // Shared with the audio thread, under the device lock.
  std::shared_ptr<const std::vector<uint8_t>> pcm_;
  size_t pos_ = 0;
  uint64_t id_ = 0;
  bool ended_ = true;
  PlaybackTimes times_;
};

}  // namespace lw::sound
