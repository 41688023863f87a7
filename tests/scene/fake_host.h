// A host for scene tests: scripted random draws, a terrain function, and a
// log of every call the scene makes.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime.h"
#include "scene/host.h"
#include "scene/numbers.h"
#include "scene/scene.h"

namespace lw::test {

// Plain grass: matches no terrain code.
constexpr uint32_t kGrass = 0x00339933;
// Colours in the form the pixel read gives them, 0x00BBGGRR.
constexpr uint32_t kSandColour = 0x004099CC;
constexpr uint32_t kDarkSandColour = 0x00206699;
constexpr uint32_t kWaterColour = 0x00CC9900;

class FakeHost : public SceneHost {
public:
  // Draws are taken from `script` first, then from the generator.
  std::deque<int32_t> script;
  RandomSource rng{12345};
  // With strict set, a draw beyond the script fails the test.
  bool strict = false;
  // Every draw made: its range and its value.
  std::vector<std::pair<int32_t, int32_t>> draws;

  std::vector<std::string> cues;
  std::vector<int16_t> golferSheets;
  std::vector<int16_t> findSheets;
  std::vector<std::string> calls;  // compositor, iris and tip calls in order
  std::vector<int16_t> tips;
  std::function<uint32_t(int, int)> terrain = [](int, int) { return kGrass; };
  std::string failingCue;  // PlayCue throws for this name
  bool tipDue = false;

  int32_t Random(int32_t n) override {
    int32_t v;
    if (!script.empty()) {
      v = script.front();
      script.pop_front();
      if (v < 0 || (n > 0 && v >= n) || (n == 0 && v != 0))
        throw std::logic_error("scripted draw " + std::to_string(v) + " out of range " + std::to_string(n));
    } else if (strict) {
      throw std::logic_error("unscripted draw of range " + std::to_string(n));
    } else {
      v = rng.Random(n);
    }
    draws.emplace_back(n, v);
    return v;
  }
  void PlayCue(std::string_view name) override {
    cues.emplace_back(name);
    if (name == failingCue) throw std::runtime_error("cannot play " + std::string(name));
  }
  void SetGolferSheet(int16_t sheet) override { golferSheets.push_back(sheet); }
  void SetFindSheet(int16_t kind) override { findSheets.push_back(kind); }
  uint32_t BackgroundPixel(int x, int y) override {
    if (x < 0 || y < 0 || x >= 640 || y >= 480) return 0xFFFFFFFFu;
    return terrain(x, y);
  }
  void RestoreBackground() override { calls.emplace_back("restore"); }
  void DrawScene() override { calls.emplace_back("draw"); }
  void ShowScene() override { calls.emplace_back("show"); }
  void IrisClose() override { calls.emplace_back("irisClose"); }
  void IrisOpen() override { calls.emplace_back("irisOpen"); }
  bool TipChangeDue() override { return tipDue; }
  void LoadTip(int16_t tip) override {
    calls.emplace_back("tip");
    tips.push_back(tip);
  }

  // The ranges of the draws made so far.
  std::vector<int32_t> DrawRanges() const {
    std::vector<int32_t> r;
    for (auto [n, v] : draws) r.push_back(n);
    return r;
  }
  void ClearLogs() {
    draws.clear();
    cues.clear();
    golferSheets.clear();
    findSheets.clear();
    calls.clear();
    tips.clear();
  }
};

// A scene on a fake host, reset and with its logs cleared.
struct SceneFixture {
  FakeHost host;
  Scene scene{host};
  SceneState& s = scene.State();
  SceneFixture() {
    scene.Activate();
    host.ClearLogs();
  }
  void Script(std::initializer_list<int32_t> values) { host.script.insert(host.script.end(), values); }
};

}  // namespace lw::test
