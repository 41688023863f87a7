#include "win/cue_player.h"


#include <filesystem>

#include "platform/errors.h"
#include "platform/io/dospath.h"
#include "platform/io/wave_info.h"
#include "saver/cue_clock.h"
#include "saver/cue_file.h"

namespace lw::win {

CuePlayer::CuePlayer(HWND window, UINT_PTR timerId, std::string tipPath, bool audible)
    : window_(window), timerId_(timerId), tipPath_(std::move(tipPath)), audible_(audible) {}

CuePlayer::~CuePlayer() { Close(); }

void CuePlayer::Close() {
  if (pending_) KillTimer(window_, timerId_);
  pending_ = false;
  if (device_ == Device::Open) PlaySoundW(nullptr, nullptr, 0);
}

void CuePlayer::NotifyAfter(double ms) {
  pending_ = true;
  SetTimer(window_, timerId_, static_cast<UINT>(ms + 0.999), nullptr);
}

bool CuePlayer::TimerFired(UINT_PTR id) {
  if (id != timerId_ || !pending_) return false;
  KillTimer(window_, timerId_);
  pending_ = false;
  return true;
}

void CuePlayer::PlayCue(std::string_view cue) {
  Close();
  const std::string fileName = CueFileName(tipPath_, cue);
  const std::filesystem::path path = ResolveDosName(fileName);
  const std::string pathText = path.string();
  const auto length = WaveDurationMs(pathText);
  // The end is known from the file's own length, heard or not.
  NotifyAfter(length ? *length : kMissingCueMs);
  if (!audible_ || device_ == Device::Absent) return;
  if (device_ == Device::Untried) {
    device_ = waveOutGetNumDevs() > 0 ? Device::Open : Device::Absent;
    if (device_ == Device::Absent) throw EMCIDeviceError("no sound device: Windows reports no wave output device");
  }
  if (!length) throw EMCIDeviceError("cannot play the sound file " + fileName + " (" + pathText + ")");
  PlaySoundW(path.wstring().c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
}

}  // namespace lw::win
