// Drives the real scene as the saver window would, without a window: the
// activation, then one tick after another on a simulated clock, with each
// cue's end notified between ticks.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "scene/scene.h"
#include "sim_host.h"
#include "trace.h"

namespace lw::sim {

struct Options {
  uint32_t seed = 0;
  int16_t sound = 1;
  int16_t changeMinutes = 2;
  bool compose = true;  // draw pixels; the trace needs only the draw list
  std::string dataDir;  // where the cue files lie; empty: the program's data directory
};

class Driver {
public:
  explicit Driver(const Options& options);

  // The window's activation: seed, the first tip, the clean course, badness
  // 50, a fresh scene and the sprites.
  void Activate();
  // Runs tick n = 1, 2, ...: first the notification of a cue that has ended,
  // then the frame tick. False when the tick ended through an exception.
  bool Step();

  int64_t TickNumber() const { return tick_; }
  Scene& GetScene() { return *scene_; }
  SimHost& Host() { return *host_; }
  const std::string& LastError() const { return error_; }

  HeaderInfo Header() const;
  // The line of the tick run last (tick 0: the state right after activation).
  std::string CurrentTickLine() const;

private:
  Options options_;
  std::unique_ptr<SimHost> host_;
  std::unique_ptr<Scene> scene_;
  int64_t tick_ = 0;
  int16_t firstTip_ = 0;
  uint32_t activationRng_ = 0;
  bool threw_ = false;
  std::string error_;
};

// The cue names in the order the header lists them.
std::vector<std::string> HeaderCueOrder();

}  // namespace lw::sim
