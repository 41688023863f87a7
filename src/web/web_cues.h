// The page's cue player: a cue's samples go to Web Audio, whose end comes
// back as the page's report. The rules are those of every player: a new cue
// cuts the old one off with no notification for it; a cue that cannot be
// heard (muted, no Web Audio, an unreadable file) still ends after its
// length, 10 s when the file cannot be read; no Web Audio is reported once.
#pragma once
#include <string>
#include <string_view>

namespace lw::web {

class WebCues {
public:
  explicit WebCues(std::string tipPath) : tipPath_(std::move(tipPath)) {}

  // The browser lets a page sound only after a click: until then every cue
  // is unheard.
  void SetAudible(bool audible) { audible_ = audible; }

  // May throw EMCIDeviceError, after arranging the cue's end.
  void Play(std::string_view cue);
  // True when `id` is the cue playing, which has now ended.
  bool Ended(int id);
  // Stops the cue playing without a notification.
  void Stop();

private:
  enum class Device { Untried, Open, Absent };
  std::string tipPath_;
  bool audible_ = false;
  Device device_ = Device::Untried;
  int next_ = 0;
  int playing_ = 0;
};

}  // namespace lw::web
