// The page's sound output for the core's cue rules: Web Audio through the
// page's script. A page may sound only after the user's first click, so until
// then a cue cannot be heard, and the rules let it end after its length.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "saver/cue_device.h"

namespace lw::web {

class WebAudioDevice : public CueDevice {
public:
  int64_t NowMs() override;
  void WakeAfter(int64_t ms) override;
  void CancelWake() override;
  bool Load(std::vector<uint8_t> file, std::string& fault) override;
  bool OpenOutput(std::string& why) override;
  void CloseOutput() override;
  bool Start(uint64_t id) override;
  void Stop() override;

private:
  std::vector<int16_t> samples_;
  int channels_ = 0;
  int rate_ = 0;
};

}  // namespace lw::web
