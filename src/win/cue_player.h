// The cues on winmm, with the same rules as on Linux: a new cue cuts off the
// one playing and no notification comes for the cut one; without a sound
// device the first cue reports it once and the rest is silence; a cue that
// cannot be heard (no device, no readable file, muted) still notifies after
// its nominal length. The end of a cue is a window timer, so the
// notification runs on the window's thread between two ticks.
#pragma once
#include "win/win32.h"

#include <string>
#include <string_view>

namespace lw::win {

class CuePlayer {
public:
  // Notifications come as WM_TIMER with `timerId` to `window`.
  CuePlayer(HWND window, UINT_PTR timerId, std::string tipPath, bool audible);
  ~CuePlayer();
  CuePlayer(const CuePlayer&) = delete;
  CuePlayer& operator=(const CuePlayer&) = delete;

  // Throws EMCIDeviceError when the cue cannot be played.
  void PlayCue(std::string_view cue);
  // Stops the cue and its notification.
  void Close();
  // Call on the timer: true when this was the cue's end.
  bool TimerFired(UINT_PTR id);

private:
  enum class Device { Untried, Open, Absent };
  void NotifyAfter(double ms);

  HWND window_;
  UINT_PTR timerId_;
  std::string tipPath_;
  bool audible_;
  Device device_ = Device::Untried;
  bool pending_ = false;
};

}  // namespace lw::win
