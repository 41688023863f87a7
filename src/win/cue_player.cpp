#include "win/cue_player.h"

#include <cstring>
#include <filesystem>
#include <iterator>
#include <optional>

#include "platform/errors.h"
#include "platform/io/dospath.h"
#include "platform/io/wave_info.h"
#include "saver/cue_clock.h"
#include "saver/cue_file.h"
#include "win/wide.h"

namespace lw::win {
namespace {

std::string WaveError(MMRESULT r) {
  wchar_t text[MAXERRORLENGTH] = L"";
  waveOutGetErrorTextW(r, text, MAXERRORLENGTH);
  return Narrow(text);
}

}  // namespace

bool ReadPcmWave(const std::filesystem::path& path, WAVEFORMATEX& format, std::vector<char>& samples) {
  std::optional<Wave> wave = ReadWave(path);
  if (!wave || wave->format.formatTag != WAVE_FORMAT_PCM) return false;
  const WaveFormat& w = wave->format;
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

CuePlayer::CuePlayer(HWND window, UINT_PTR timerId, std::string tipPath, bool audible)
    : window_(window), timerId_(timerId), tipPath_(std::move(tipPath)), audible_(audible) {}

CuePlayer::~CuePlayer() {
  Close();
  if (wave_) {
    waveOutReset(wave_);
    for (Buffer& b : buffers_) waveOutUnprepareHeader(wave_, &b.header, sizeof b.header);
    waveOutClose(wave_);
  }
}

void CuePlayer::Close() {
  if (timerPending_ && IsWindow(window_)) KillTimer(window_, timerId_);
  timerPending_ = false;
  playing_ = 0;
  // The cut buffer comes back with MM_WOM_DONE and is freed then.
  if (wave_) waveOutReset(wave_);
}

void CuePlayer::NotifyAfter(double ms) {
  timerPending_ = true;
  SetTimer(window_, timerId_, static_cast<UINT>(ms + 0.999), nullptr);
}

bool CuePlayer::TimerFired(UINT_PTR id) {
  if (id != timerId_ || !timerPending_) return false;
  KillTimer(window_, timerId_);
  timerPending_ = false;
  return true;
}

void CuePlayer::Release(std::list<Buffer>::iterator it) {
  waveOutUnprepareHeader(wave_, &it->header, sizeof it->header);
  buffers_.erase(it);
}

bool CuePlayer::WaveDone(LPARAM header) {
  for (auto it = buffers_.begin(); it != buffers_.end(); ++it) {
    if (reinterpret_cast<LPARAM>(&it->header) != header) continue;
    const bool current = playing_ != 0 && it->header.dwUser == playing_;
    Release(it);
    if (current) playing_ = 0;
    return current;
  }
  return false;
}

void CuePlayer::OpenDevice(const WAVEFORMATEX& format) {
  if (wave_ && std::memcmp(&format, &format_, sizeof format) == 0) return;
  if (wave_) {
    // Another format: the buffers come back before the device closes.
    waveOutReset(wave_);
    for (Buffer& b : buffers_) waveOutUnprepareHeader(wave_, &b.header, sizeof b.header);
    buffers_.clear();
    waveOutClose(wave_);
    wave_ = nullptr;
  }
  if (device_ == Device::Untried && waveOutGetNumDevs() == 0) {
    device_ = Device::Absent;
    throw EMCIDeviceError("no sound device: Windows reports no wave output device");
  }
  const MMRESULT r = waveOutOpen(&wave_, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(window_), 0, CALLBACK_WINDOW);
  if (r != MMSYSERR_NOERROR) {
    wave_ = nullptr;
    if (device_ == Device::Untried) {
      device_ = Device::Absent;
      throw EMCIDeviceError("no sound device: " + WaveError(r));
    }
    throw EMCIDeviceError("cannot open the sound device: " + WaveError(r));
  }
  device_ = Device::Open;
  format_ = format;
}

void CuePlayer::PlayCue(std::string_view cue) {
  Close();
  const std::string fileName = CueFileName(tipPath_, cue);
  const std::filesystem::path native = ResolveDosName(fileName);
  const std::string path = native.string();
  const auto length = WaveDurationMs(path);
  const double nominal = length ? *length : kMissingCueMs;
  if (!audible_ || device_ == Device::Absent) {
    NotifyAfter(nominal);
    return;
  }
  Buffer buffer;
  WAVEFORMATEX format{};
  if (!ReadPcmWave(native, format, buffer.samples)) {
    NotifyAfter(nominal);
    throw EMCIDeviceError("cannot play the sound file " + fileName + " (" + path + ")");
  }
  try {
    OpenDevice(format);
  } catch (...) {
    NotifyAfter(nominal);
    throw;
  }
  buffers_.push_back(std::move(buffer));
  Buffer& b = buffers_.back();
  b.header.lpData = b.samples.data();
  b.header.dwBufferLength = static_cast<DWORD>(b.samples.size());
  b.header.dwUser = next_++;
  if (waveOutPrepareHeader(wave_, &b.header, sizeof b.header) != MMSYSERR_NOERROR) {
    buffers_.pop_back();
    NotifyAfter(nominal);
    return;
  }
  if (waveOutWrite(wave_, &b.header, sizeof b.header) != MMSYSERR_NOERROR) {
    Release(std::prev(buffers_.end()));
    NotifyAfter(nominal);  // not heard, but its end still comes
    return;
  }
  playing_ = b.header.dwUser;
}

}  // namespace lw::win
