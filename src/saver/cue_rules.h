// PlayCue and the end of a cue, the same on every platform: a new cue cuts
// off the one before it, and only the new one notifies; a cue that cannot be
// heard still notifies after its nominal length; without a sound device the
// first cue reports it once and the rest is silence; an unreadable cue file
// is an error each time; the output is released when it has been idle for a
// while and opened again at the next cue. The device does the sound.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "saver/cue_device.h"

namespace lw {

// How long the output stays open after a cue's end: a cue that follows soon
// reuses it, and a silent saver holds no stream the sound server keeps busy.
// Longer than what a device still holds of a cue once its last sample went
// to it (two of SDL's periods of 186 ms).
inline constexpr int64_t kCueReleaseMs = 500;

class CueRules {
public:
  // Plays tipPath + cue + ".wav". A device that is not `audible` (a preview)
  // is never opened; its cues only notify.
  CueRules(CueDevice& device, std::string tipPath, bool audible = true);

  // Stops what plays and starts the cue; returns once it plays. Throws
  // EMCIDeviceError: "no sound device: ..." the first time there is none, or
  // "cannot play the sound file NAME (PATH): ..." when its file cannot be
  // played. A cue that is not heard notifies after its nominal length.
  void PlayCue(std::string_view cue);
  // Stops the cue; no notification comes for it.
  void Close();

  // The device's end of playback `id`: true when that end is to be notified.
  bool Ended(uint64_t id);
  // The device's wake-up: true when the cue's end is to be notified now.
  bool Wake();

  // The output stream is open.
  bool DeviceOpen() const { return device_ == Device::Open; }

private:
  enum class Device { Untried, Open, Released, Absent };
  void NotifyAfter(double ms);
  void Idle();
  void Rearm();

  CueDevice& out_;
  std::string tipPath_;
  bool audible_;
  Device device_ = Device::Untried;
  uint64_t playing_ = 0;  // the heard playback whose end counts; 0 for none
  uint64_t next_ = 1;
  std::optional<int64_t> standInDue_;  // the end of a cue that is not heard
  std::optional<int64_t> releaseDue_;
};

}  // namespace lw
