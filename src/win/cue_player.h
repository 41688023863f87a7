// The cues on winmm's waveOut, with the same rules as on Linux: a new cue
// cuts off the one playing and no notification comes for the cut one;
// without a sound device the first cue reports it once and the rest is
// silence; a cue that cannot be heard (no device, no readable file, muted)
// still notifies after its nominal length. The end of a heard cue is
// MM_WOM_DONE, of an unheard one a window timer, so the notification always
// runs on the window's thread between two ticks.
#pragma once
#include <cstdint>
#include <filesystem>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "win/win32.h"

namespace lw::win {

class CuePlayer {
public:
  // The device posts MM_WOM_DONE to `window`; the stand-in is WM_TIMER `timerId`.
  CuePlayer(HWND window, UINT_PTR timerId, std::string tipPath, bool audible);
  ~CuePlayer();
  CuePlayer(const CuePlayer&) = delete;
  CuePlayer& operator=(const CuePlayer&) = delete;

  // Throws EMCIDeviceError when the cue cannot be played.
  void PlayCue(std::string_view cue);
  // Stops the cue; no notification comes for it.
  void Close();
  // Call on WM_TIMER and on MM_WOM_DONE: true when the cue playing has ended.
  bool TimerFired(UINT_PTR id);
  bool WaveDone(LPARAM header);

private:
  enum class Device { Untried, Open, Absent };
  struct Buffer {
    WAVEHDR header{};
    std::vector<char> samples;
  };
  void NotifyAfter(double ms);
  void OpenDevice(const WAVEFORMATEX& format);
  void Release(std::list<Buffer>::iterator it);

  HWND window_;
  UINT_PTR timerId_;
  std::string tipPath_;
  bool audible_;
  Device device_ = Device::Untried;
  HWAVEOUT wave_ = nullptr;
  WAVEFORMATEX format_{};
  bool timerPending_ = false;
  uint64_t playing_ = 0;  // the cue whose end counts; 0 for none
  uint64_t next_ = 1;
  std::list<Buffer> buffers_;  // queued or cut off, until the device hands them back
};

// A wave file's PCM format and samples; false when it is no PCM wave file.
bool ReadPcmWave(const std::filesystem::path& path, WAVEFORMATEX& format, std::vector<char>& samples);

}  // namespace lw::win
