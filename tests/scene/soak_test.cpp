// Many seeds and many ticks on a small course with water and bunkers: no
// exception, and every actor shows a frame its sheet holds.
#include <gtest/gtest.h>

#include "fake_host.h"

namespace lw::test {
namespace {

// Water on the left, a bunker at the right edge and one mid-course.
uint32_t SmallCourse(int x, int y) {
  if (x < 230 && y > 150 && y < 330) return kWaterColour;
  if (x > 600 && y > 250 && y < 350) return kSandColour;
  if (x > 400 && x < 480 && y > 380 && y < 440) return kDarkSandColour;
  return kGrass;
}

// Frames of golfer sheets 1..11 and find sheets 1..4.
constexpr int kGolferFrames[] = {0, 32, 26, 20, 6, 15, 2, 6, 2, 5, 15, 6};
constexpr int kFindFrames[] = {0, 9, 6, 3, 6};
// TAKE runs past its fifteen frames only while the item explodes, by random
// steps; far beyond this would mean the frame ran away.
constexpr int kTakeExplosionFrames = 200;

std::string BadFrame(const SceneState& s, int16_t golferSheet, int16_t findSheet) {
  auto in = [](int v, int n) { return v >= 0 && v < n; };
  int golferFrames = kGolferFrames[golferSheet];
  if (golferSheet == 5 && s.stuffFrame > 9) golferFrames = kTakeExplosionFrames;
  if (!in(s.golferFrame, golferFrames)) return "golfer";
  if (!in(s.ballFrame, 5)) return "ball";
  if (!in(s.stuffFrame, 17)) return "stuff";
  if (!in(s.gopherFrame, 7)) return "gopher";
  if (s.nessieX > -150 && !in(s.nessieFrame, 4)) return "nessie";
  if (s.periscopeX > -50 && !in(s.periscopeFrame, 6)) return "periscope";
  if (s.gatorX > -140 && !in(s.gatorFrame, 5)) return "gator";
  if (s.catchState != 0 && !in(s.catchFrame, 7)) return "catch";
  if (s.sballVisible == 1 && !in(s.sballFrame, 6)) return "sball";
  if (s.sandVisible == 1) {
    if (!in(s.sandFrame, 18)) return "sand";
    if (s.findKind == 4 && s.findX != -300) return "find beside the bone";
    if (s.findKind >= 1 && s.findKind <= 3) {
      if (s.findKind != findSheet) return "find sheet";
      if (!in(s.findFrame, kFindFrames[findSheet])) return "find";
      if (s.findFrameHeight != (findSheet == 3 ? 170 : 102)) return "find height";
    }
  }
  return "";
}

class SheetHost : public FakeHost {
public:
  int16_t golferSheet = 1, findSheet = 3;
  bool pipeStarted = false;
  int holes = 0;
  void IrisClose() override { ++holes; }
  void SetGolferSheet(int16_t sheet) override { golferSheet = sheet; }
  void SetFindSheet(int16_t kind) override { findSheet = kind; }
  void PlayCue(std::string_view name) override { pipeStarted = pipeStarted || name == "PIPE"; }
  void DrawScene() override {}
  void RestoreBackground() override {}
  void ShowScene() override {}
  int32_t Random(int32_t n) override { return rng.Random(n); }
};

TEST(Soak, ManySeedsStayInRange) {
  constexpr int kSeeds = 24;
  constexpr int kTicks = 50000;
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    SheetHost host;
    host.rng.SetSeed(seed * 2654435761u);
    host.terrain = SmallCourse;
    Scene scene(host);
    scene.Activate();
    int notifyIn = -1;
    for (int tick = 1; tick <= kTicks; ++tick) {
      if (notifyIn > 0 && --notifyIn == 0) scene.MediaPlayer1Notify();
      host.pipeStarted = false;
      ASSERT_NO_THROW(scene.tmrTickTimer()) << "seed " << seed << " tick " << tick;
      if (host.pipeStarted) notifyIn = 10;
      const std::string bad = BadFrame(scene.State(), host.golferSheet, host.findSheet);
      ASSERT_EQ(bad, "") << "seed " << seed << " tick " << tick << " sheet " << host.golferSheet << " frame "
                         << scene.State().golferFrame;
    }
    EXPECT_GT(host.holes, 5) << seed;
  }
}

}  // namespace
}  // namespace lw::test
