/*
 * Plays wave cues through a waveOut handle, acting as the device that the cue rules call back
 * into. Load parses a file into loaded_, OpenOutput opens a handle in that format, and Start moves
 * the samples into buffers_ and queues them. The window passes its messages to TimerFired and
 * WaveDone, which hand them on to the rules. The device reads a buffer's memory while it plays, so
 * a buffer is unprepared before it is freed.
 */
#include "win/cue_player.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "platform/io/wave_info.h"
#include "win/wide.h"

namespace lw::win {
namespace {

std::string WaveError(MMRESULT r) {
  wchar_t text[MAXERRORLENGTH] = L"";
  waveOutGetErrorTextW(r, text, MAXERRORLENGTH);
  return Narrow(text);
}

// What a device is first tried with when the first cue's file cannot be
// played: the cue files' own format.
WAVEFORMATEX DefaultFormat() {
  WAVEFORMATEX f{};
  f.wFormatTag = WAVE_FORMAT_PCM;
  f.nChannels = 1;
  f.nSamplesPerSec = 44100;
  f.wBitsPerSample = 16;
  // One 16-bit channel makes 1 * 16 / 8 = 2 bytes a frame, and 44100 * 2 = 88200 bytes a second.
  f.nBlockAlign = 2;
  f.nAvgBytesPerSec = 88200;
  return f;
}

}  // namespace

bool ReadPcmWave(std::span<const uint8_t> file, WAVEFORMATEX& format, std::vector<char>& samples) {
  std::optional<Wave> wave = ParseWave(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
  if (!wave || wave->format.formatTag != WAVE_FORMAT_PCM) return false;
  const WaveFormat& w = wave->format;
  // Zeroing also clears cbSize, which Start's byte comparison of formats takes in.
  format = {};
  format.wFormatTag = w.formatTag;
  format.nChannels = w.channels;
  format.nSamplesPerSec = w.sampleRate;
  format.nAvgBytesPerSec = w.byteRate;
  format.nBlockAlign = w.blockAlign;
  format.wBitsPerSample = w.bitsPerSample;
  samples = std::move(wave->samples);
  return true;
}

// rules_ is declared last, so the device state it reaches through *this is built before it.
CuePlayer::CuePlayer(HWND window, UINT_PTR timerId, std::string tipPath, bool audible)
    : window_(window), timerId_(timerId), rules_(*this, std::move(tipPath), audible) {}

CuePlayer::~CuePlayer() {
  CancelWake();
  CloseOutput();
}

void CuePlayer::WakeAfter(int64_t ms) {
  // A wait of 0 ms becomes USER_TIMER_MINIMUM. Setting the same id again replaces a pending
  // wake-up.
  SetTimer(window_, timerId_, static_cast<UINT>(std::clamp<int64_t>(ms, USER_TIMER_MINIMUM, 0x7FFFFFFF)), nullptr);
}

void CuePlayer::CancelWake() {
  // The destructor can run after the window has been destroyed, and its timers went with it.
  if (IsWindow(window_)) KillTimer(window_, timerId_);
}

bool CuePlayer::TimerFired(UINT_PTR id) {
  if (id != timerId_) return false;
  KillTimer(window_, timerId_);  // one wake-up per request
  return rules_.Wake();
}

void CuePlayer::Release(std::list<Buffer>::iterator it) {
  waveOutUnprepareHeader(wave_, &it->header, sizeof it->header);
  buffers_.erase(it);
}

bool CuePlayer::WaveDone(LPARAM header) {
  for (auto it = buffers_.begin(); it != buffers_.end(); ++it) {
    // A message left over from a closed handle may name a new buffer's address.
    if (reinterpret_cast<LPARAM>(&it->header) != header || !(it->header.dwFlags & WHDR_DONE)) continue;
    // The id is copied first, because Release destroys the header that holds it.
    const uint64_t id = it->header.dwUser;
    Release(it);
    return rules_.Ended(id);
  }
  return false;
}

bool CuePlayer::Load(std::vector<uint8_t> file, std::string& fault) {
  Sound sound;
  if (!ReadPcmWave(file, sound.format, sound.samples)) {
    // A failed load also drops the earlier sound, so Start cannot play a stale one.
    loaded_.reset();
    fault = "it is no PCM wave file";
    return false;
  }
  loaded_ = std::move(sound);
  return true;
}

MMRESULT CuePlayer::OpenWith(const WAVEFORMATEX& format) {
  CloseOutput();
  const MMRESULT r = waveOutOpen(&wave_, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(window_), 0, CALLBACK_WINDOW);
  if (r != MMSYSERR_NOERROR) {
    // With no handle kept, DeviceOpen says false and the next Start tries to open again.
    wave_ = nullptr;
    return r;
  }
  format_ = format;
  return r;
}

bool CuePlayer::OpenOutput(std::string& why) {
  if (waveOutGetNumDevs() == 0) {
    why = "Windows reports no wave output device";
    return false;
  }
  const MMRESULT r = OpenWith(loaded_ ? loaded_->format : DefaultFormat());
  if (r != MMSYSERR_NOERROR) why = WaveError(r);
  return r == MMSYSERR_NOERROR;
}

void CuePlayer::CloseOutput() {
  if (!wave_) return;
  // Every buffer comes back before the handle closes.
  waveOutReset(wave_);
  for (Buffer& b : buffers_) waveOutUnprepareHeader(wave_, &b.header, sizeof b.header);
  buffers_.clear();
  waveOutClose(wave_);
  wave_ = nullptr;
}

bool CuePlayer::Start(uint64_t id) {
  if (!loaded_) return false;
  Sound sound = std::move(*loaded_);
  // A moved-from optional still holds a value, so it is emptied by hand; each Start needs a Load
  // of its own.
  loaded_.reset();
  // A cue in another format needs a handle of its own.
  if (!wave_ || std::memcmp(&sound.format, &format_, sizeof format_) != 0) {
    if (OpenWith(sound.format) != MMSYSERR_NOERROR) return false;
  }
  // The device keeps the header's address until the buffer is done, and a list never moves its
  // elements.
  buffers_.push_back(Buffer{{}, std::move(sound.samples)});
  Buffer& b = buffers_.back();
  b.header.lpData = b.samples.data();
  b.header.dwBufferLength = static_cast<DWORD>(b.samples.size());
  b.header.dwUser = id;
  if (waveOutPrepareHeader(wave_, &b.header, sizeof b.header) != MMSYSERR_NOERROR) {
    buffers_.pop_back();
    return false;
  }
  if (waveOutWrite(wave_, &b.header, sizeof b.header) != MMSYSERR_NOERROR) {
    // This header is already prepared, so it must be unprepared too; after a failed prepare,
    // dropping it is enough.
    Release(std::prev(buffers_.end()));
    return false;
  }
  return true;
}

void CuePlayer::Stop() {
  loaded_.reset();
  // The cut buffer comes back with MM_WOM_DONE and is freed then.
  if (wave_) waveOutReset(wave_);
}

}  // namespace lw::win
