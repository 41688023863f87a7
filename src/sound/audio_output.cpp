#include "sound/audio_output.h"

#include <algorithm>
#include <cstring>

namespace lw::sound {
namespace {
// 4096 frames: a callback every 93 ms at 44.1 kHz, and as many wake-ups of
// the sound server, which made 1024 frames cost more than the scene. A cue
// on a device just opened starts at once; on one already open it starts at
// the next callback.
constexpr Uint16 kFrames = 4096;

// Holds the device lock, so the audio thread sees a consistent playback.
class Locked {
public:
  Locked(const SdlAudioCalls* sdl, SDL_AudioDeviceID d) : sdl_(sdl), d_(d) {
    if (d_) sdl_->LockAudioDevice(d_);
  }
  ~Locked() {
    if (d_) sdl_->UnlockAudioDevice(d_);
  }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;

private:
  const SdlAudioCalls* sdl_;
  SDL_AudioDeviceID d_;
};
}  // namespace

AudioOutput::AudioOutput(EndHandler onEnd) : onEnd_(std::move(onEnd)) {}

AudioOutput::~AudioOutput() {
  Close();
  if (closing_.joinable()) closing_.join();
  if (audioInit_) sdl_->QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::Open(std::string& why) {
  if (device_) return true;
  if (!sdl_) sdl_ = SdlAudio(why);
  if (!sdl_) return false;
  if (!audioInit_) {
    if (sdl_->InitSubSystem(SDL_INIT_AUDIO) != 0) {
      why = sdl_->GetError();
      return false;
    }
    audioInit_ = true;
  }
  SDL_AudioSpec want{};
  want.freq = Format().freq;
  want.format = Format().format;
  want.channels = Format().channels;
  want.samples = kFrames;
  auto stream = std::make_unique<Stream>(Stream{this});
  want.callback = &AudioOutput::Callback;
  want.userdata = stream.get();
  SDL_AudioSpec have{};
  device_ = sdl_->OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device_ && closing_.joinable()) {
    // A driver with one device (dummy, disk) opens it only once the device
    // released last has closed.
    closing_.join();
    device_ = sdl_->OpenAudioDevice(nullptr, 0, &want, &have, 0);
  }
  if (!device_) {
    why = sdl_->GetError();
    if (why.empty()) why = "the audio device cannot be opened";
    return false;
  }
  silence_ = stream->silence = have.silence;
  stream_ = std::move(stream);
  return true;
}

bool AudioOutput::Start(std::shared_ptr<const std::vector<uint8_t>> pcm, uint64_t id) {
  if (!device_ || sdl_->GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) return false;
  {
    Locked lock(sdl_, device_);
    pcm_ = std::move(pcm);
    pos_ = 0;
    id_ = id;
    ended_ = false;
    times_ = {Clock::now(), {}, {}};
  }
  sdl_->PauseAudioDevice(device_, 0);
  return true;
}

void AudioOutput::Stop() {
  Locked lock(sdl_, device_);
  pcm_.reset();
  ended_ = true;
}

void AudioOutput::Close() {
  if (!device_) return;
  {
    Locked lock(sdl_, device_);
    stream_->live = false;
  }
  if (closing_.joinable()) closing_.join();
  // The stream outlives the device's audio thread.
  closing_ = std::thread([sdl = sdl_, device = device_, stream = std::move(stream_)] { sdl->CloseAudioDevice(device); });
  device_ = 0;
  pcm_.reset();
  ended_ = true;
}

PlaybackTimes AudioOutput::Times() const {
  Locked lock(sdl_, device_);
  return times_;
}

bool AudioOutput::HoldsSamples() const {
  Locked lock(sdl_, device_);
  return pcm_ != nullptr;
}

void AudioOutput::Callback(void* stream, Uint8* out, int len) {
  const Stream& s = *static_cast<const Stream*>(stream);
  if (s.live) {
    s.out->Fill(out, len);
  } else {
    std::memset(out, s.silence, static_cast<size_t>(len));
  }
}

// Runs on the audio thread with the device lock held.
void AudioOutput::Fill(Uint8* out, int len) {
  const size_t want = static_cast<size_t>(len);
  size_t n = 0;
  if (pcm_ && !ended_) {
    n = std::min(want, pcm_->size() - pos_);
    if (n > 0) {
      if (pos_ == 0) times_.firstSample = Clock::now();
      std::memcpy(out, pcm_->data() + pos_, n);
      pos_ += n;
    }
  }
  std::memset(out + n, silence_, want - n);
  if (pcm_ && !ended_ && pos_ == pcm_->size()) {
    // Every sample of it is now with the device.
    ended_ = true;
    times_.lastSample = Clock::now();
    if (times_.firstSample == Clock::time_point{}) times_.firstSample = times_.lastSample;
    pcm_.reset();
    if (onEnd_) onEnd_(id_);
  }
}

}  // namespace lw::sound
