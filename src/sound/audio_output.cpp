/*
 * Plays one block of PCM at a time on an SDL device whose audio thread pulls the bytes through
 * Callback into Fill. Start hands over the samples under the device lock; Fill copies them out
 * period by period, pads with silence and reports the end once. Open must succeed before Start
 * can. Close detaches the stream from this object and leaves the slow device close to a helper
 * thread, which JoinClosing collects later.
 */
#include "sound/audio_output.h"

#include <algorithm>
#include <cstring>

namespace lw::sound {
namespace {

// Two bytes a sample: 44100 * 2 * 1 = 88200 bytes a second.
constexpr double kBytesPerSecond = AudioOutput::Format().freq * 2.0 * AudioOutput::Format().channels;

// Holds the device lock, so the audio thread sees a consistent playback.
class Locked {
public:
  Locked(const SdlAudioCalls* sdl, SDL_AudioDeviceID d) : sdl_(sdl), d_(d) {
    // With no device open the id is 0 and nothing is locked, so Stop and Times work before the
    // first Open, when sdl_ may still be null.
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
  // Every helper thread must have closed its device before SDL's audio is shut down below.
  JoinClosing(true);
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
  std::unique_ptr<Stream> stream;
  if (!OpenDevice(device_, stream, why) && !closing_.empty()) {
    // A driver with one device (SDL's dummy) opens it only once the device
    // released last has closed.
    JoinClosing(true);
    OpenDevice(device_, stream, why);
  }
  if (!device_) {
    if (why.empty()) why = "the audio device cannot be opened";
    return false;
  }
  stream_ = std::move(stream);
  // The first Start may use this device as it is, since its stream has played nothing yet.
  started_ = false;
  return true;
}

bool AudioOutput::OpenDevice(SDL_AudioDeviceID& device, std::unique_ptr<Stream>& stream, std::string& why) {
  SDL_AudioSpec want{};
  want.freq = Format().freq;
  want.format = Format().format;
  want.channels = Format().channels;
  want.samples = kFrames;
  // SDL keeps this raw address as userdata, so the Stream lives on the heap: moving the unique_ptr
  // later does not move the Stream.
  auto s = std::make_unique<Stream>(Stream{this});
  want.callback = &AudioOutput::Callback;
  want.userdata = s.get();
  SDL_AudioSpec have{};
  device = sdl_->OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device) {
    why = sdl_->GetError();
    return false;
  }
  // The device opens paused, so this is set before the first callback reads it.
  s->silence = have.silence;
  stream = std::move(s);
  return true;
}

bool AudioOutput::Start(std::shared_ptr<const std::vector<uint8_t>> pcm, uint64_t id) {
  if (!device_) return false;
  const bool lost = sdl_->GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED;
  if (started_ || lost) {
    // The old stream still holds up to a period of what it played; a fresh
    // one starts the cue with its first.
    SDL_AudioDeviceID fresh = 0;
    std::unique_ptr<Stream> stream;
    std::string ignored;
    // The fresh device is opened before the old one is closed. If that fails while the old one
    // still works, the cue plays on the old one.
    if (OpenDevice(fresh, stream, ignored)) {
      Close();
      device_ = fresh;
      stream_ = std::move(stream);
    } else if (lost) {
      return false;
    }
  }
  started_ = true;
  {
    Locked lock(sdl_, device_);
    pcm_ = std::move(pcm);
    pos_ = 0;
    id_ = id;
    ended_ = false;
    times_ = {Clock::now(), {}, {}, {}};
  }
  // Unpausing comes last, so a fresh device's first callback already finds the new samples.
  sdl_->PauseAudioDevice(device_, 0);
  return true;
}

void AudioOutput::Stop() {
  Locked lock(sdl_, device_);
  // Fill sees no samples and makes no end report; the device runs on with silence.
  pcm_.reset();
  ended_ = true;
}

void AudioOutput::Close() {
  if (!device_) return;
  {
    Locked lock(sdl_, device_);
    // Once this is set under the lock, that device's callback no longer reaches this object, so
    // the fields below can be reset without a lock.
    stream_->live = false;
  }
  JoinClosing(false);
  // The stream outlives the device's audio thread.
  auto done = std::make_shared<std::atomic<bool>>(false);
  // The thread owns the Stream and captures no pointer to this object; done is set last, so a join
  // after it hardly waits.
  closing_.push_back({std::thread([sdl = sdl_, device = device_, stream = std::move(stream_), done] {
                        sdl->CloseAudioDevice(device);
                        done->store(true);
                      }),
                      done});
  device_ = 0;
  started_ = false;
  pcm_.reset();
  ended_ = true;
}

void AudioOutput::JoinClosing(bool all) {
  for (auto it = closing_.begin(); it != closing_.end();) {
    if (all || it->done->load()) {
      it->thread.join();
      it = closing_.erase(it);
    } else {
      ++it;
    }
  }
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
    s.out->Fill(out, len, s.silence);
  } else {
    std::memset(out, s.silence, static_cast<size_t>(len));
  }
}

// Runs on the audio thread with the device lock held.
void AudioOutput::Fill(Uint8* out, int len, uint8_t silence) {
  const size_t want = static_cast<size_t>(len);
  size_t n = 0;
  if (pcm_ && !ended_) {
    // With len 16384, a sound of 20000 bytes gives 16384 in the first call, then 3616 followed by
    // 12768 bytes of silence.
    n = std::min(want, pcm_->size() - pos_);
    if (n > 0) {
      if (pos_ == 0) times_.firstSample = Clock::now();
      std::memcpy(out, pcm_->data() + pos_, n);
      pos_ += n;
    }
  }
  std::memset(out + n, silence, want - n);
  if (pcm_ && !ended_ && pos_ == pcm_->size()) {
    // Every sample of it is now with the device.
    ended_ = true;
    times_.lastSample = Clock::now();
    // An empty sound copies nothing, so its first sample time is still unset here.
    if (times_.firstSample == Clock::time_point{}) times_.firstSample = times_.lastSample;
    const auto length = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(pcm_->size()) / kBytesPerSecond));
    // For 88200 bytes first handed over at 0 s and finished at 0.8 s this gives 1.0 s; if the last
    // bytes went out at 1.2 s, it gives 1.2 s.
    times_.playedOut = std::max(times_.lastSample, times_.firstSample + length);
    pcm_.reset();
    if (onEnd_) onEnd_(id_, times_.playedOut);
  }
}

}  // namespace lw::sound
