// The cues on winmm's waveOut: the core's cue rules on a device that opens
// a waveOut handle for a cue and closes it when idle. The end of a heard cue
// is MM_WOM_DONE, the rules' wake-up a window timer, so a notification
// always runs on the window's thread between two ticks.
#pragma once
#include <cstdint>
#include <list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "saver/cue_device.h"
#include "saver/cue_rules.h"
#include "win/win32.h"

namespace lw::win {

class CuePlayer : private CueDevice {
public:
  // The device posts MM_WOM_DONE to `window`; the wake-up is WM_TIMER
  // `timerId`. A player that is not `audible` (the preview) only notifies.
  CuePlayer(HWND window, UINT_PTR timerId, std::string tipPath, bool audible);
  ~CuePlayer() override;
  CuePlayer(const CuePlayer&) = delete;
  CuePlayer& operator=(const CuePlayer&) = delete;

  // Throws EMCIDeviceError when the cue cannot be played (see CueRules).
  void PlayCue(std::string_view cue) { rules_.PlayCue(cue); }
  // Stops the cue; no notification comes for it.
  void Close() { rules_.Close(); }
  // Call on WM_TIMER and on MM_WOM_DONE: true when the cue playing has ended.
  bool TimerFired(UINT_PTR id);
  bool WaveDone(LPARAM header);
  // A waveOut handle is open.
  bool DeviceOpen() const { return wave_ != nullptr; }

private:
  struct Buffer {
    WAVEHDR header{};
    std::vector<char> samples;
  };
  struct Sound {
    WAVEFORMATEX format{};
    std::vector<char> samples;
  };

  int64_t NowMs() override { return static_cast<int64_t>(GetTickCount64()); }
  void WakeAfter(int64_t ms) override;
  void CancelWake() override;
  bool Load(std::vector<uint8_t> file, std::string& fault) override;
  bool OpenOutput(std::string& why) override;
  void CloseOutput() override;
  bool Start(uint64_t id) override;
  void Stop() override;

  MMRESULT OpenWith(const WAVEFORMATEX& format);
  void Release(std::list<Buffer>::iterator it);

  HWND window_;
  UINT_PTR timerId_;
  HWAVEOUT wave_ = nullptr;
  WAVEFORMATEX format_{};
  std::optional<Sound> loaded_;
  std::list<Buffer> buffers_;  // queued or cut off, until the device hands them back
  CueRules rules_;
};

// A wave file image's PCM format and samples; false when it is no PCM wave.
bool ReadPcmWave(std::span<const uint8_t> file, WAVEFORMATEX& format, std::vector<char>& samples);

}  // namespace lw::win
