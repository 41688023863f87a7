// PlayCue for the saver window on SDL2's audio: the cue rules of the core on
// a device that opens SDL's output for a cue and closes it when idle. The
// end of a cue and the wake-ups of the rules arrive on this object's thread.
#pragma once
#include <QObject>
#include <QTimer>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "saver/cue_device.h"
#include "saver/cue_rules.h"
#include "sound/audio_output.h"

namespace lw::sound {

class CuePlayer : public QObject, private CueDevice {
  Q_OBJECT
public:
  explicit CuePlayer(std::string tipPath, QObject* parent = nullptr);
  ~CuePlayer() override;

  // Stops what plays and starts the cue; returns once it plays. Throws
  // lw::EMCIDeviceError (see CueRules::PlayCue). A cue started while another
  // plays cuts that one off, and only the new one notifies.
  void PlayCue(std::string_view cue) { rules_.PlayCue(cue); }

  // When the samples of the last playback reached the device, and when it
  // played out.
  PlaybackTimes Times() const { return output_.Times(); }
  // Whether the samples of a cue are held: from its load until it ends.
  bool HoldsSamples() const { return loaded_ || output_.HoldsSamples(); }
  // SDL's output device is open.
  bool DeviceOpen() const { return output_.IsOpen(); }

signals:
  // The last cue started has played out (or, when it could not be heard,
  // its nominal length has passed). Delivered on the event loop, never inside
  // PlayCue.
  void notified();

private:
  void EndAt(uint64_t id, Clock::time_point playedOut);
  int64_t NowMs() override;
  void WakeAfter(int64_t ms) override;
  void CancelWake() override { wake_.stop(); }
  bool Load(std::vector<uint8_t> file, std::string& fault) override;
  bool OpenOutput(std::string& why) override { return output_.Open(why); }
  void CloseOutput() override { output_.Close(); }
  bool Start(uint64_t id) override;
  void Stop() override;

  AudioOutput output_;
  QTimer wake_;
  std::shared_ptr<const std::vector<uint8_t>> loaded_;
  CueRules rules_;
};

}  // namespace lw::sound
