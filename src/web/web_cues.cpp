/*
 * Plays one cue at a time, either as samples through the page or, when it cannot be heard, as a
 * page timer of the cue's length. Play gives each cue a new number, and Ended accepts a report
 * only for the number now playing, so a late report from a cue that was cut off changes nothing.
 */
#include "web/web_cues.h"

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/errors.h"
#include "platform/io/dospath.h"
#include "platform/io/wave_info.h"
#include "saver/cue_clock.h"
#include "saver/cue_file.h"
#include "web/page.h"

namespace lw::web {
namespace {

constexpr uint16_t kPcm = 1;

// Rounds a part millisecond up, so the timer does not cut the length short: 1200.25 gives 1201,
// while 1200 stays 1200.
int WholeMs(double ms) { return static_cast<int>(ms + 0.999); }

}  // namespace

void WebCues::Stop() {
  if (playing_ != 0) lw_page_stop();
  playing_ = 0;
}

bool WebCues::Ended(int id) {
  if (id == 0 || id != playing_) return false;
  playing_ = 0;
  return true;
}

void WebCues::Play(std::string_view cue) {
  Stop();
  // Counted up before use, so the first cue is 1 and 0 stays free to mean that nothing is playing.
  playing_ = ++next_;
  const std::string fileName = CueFileName(tipPath_, cue);
  const std::filesystem::path native = ResolveDosName(fileName);
  const std::string path = native.string();
  const std::optional<double> length = WaveDurationMs(path);
  const int nominal = WholeMs(length ? *length : kMissingCueMs);
  if (!audible_ || device_ == Device::Absent) {
    lw_page_cue_timer(playing_, nominal);
    return;
  }
  const std::optional<Wave> wave = ReadWave(native);
  if (!wave || wave->format.formatTag != kPcm || wave->format.bitsPerSample != 16 || wave->format.channels == 0) {
    lw_page_cue_timer(playing_, nominal);
    throw EMCIDeviceError("cannot play the sound file " + fileName + " (" + path + ")");
  }
  const int channels = wave->format.channels;
  // Two bytes a sample: 400 bytes of stereo make 100 frames.
  const int frames = static_cast<int>(wave->samples.size() / (2u * static_cast<unsigned>(channels)));
  if (!lw_page_play(playing_, reinterpret_cast<const int16_t*>(wave->samples.data()), frames, channels,
                    static_cast<int>(wave->format.sampleRate))) {
    lw_page_cue_timer(playing_, nominal);
    // Only a refusal before the first success marks the device absent and throws. Once a cue has
    // played, a refused one just runs on its timer.
    if (device_ == Device::Untried) {
      device_ = Device::Absent;
      throw EMCIDeviceError("no sound device: this browser has no Web Audio");
    }
    return;
  }
  device_ = Device::Open;
}

}  // namespace lw::web
