// Every cue site: with sound off only the pipes are heard.
#include <gtest/gtest.h>

#include <functional>

#include "fake_host.h"

namespace lw::test {
namespace {

// setUp brings a fresh scene to one step before the cue, and run makes that single step. A new
// place that plays a cue needs its own entry, even when the name is already listed, as with SUB
// and SPLASH2.
struct CueSite {
  const char* cue;
  std::function<void(SceneFixture&)> setUp;
  std::function<void(Scene&)> run;
};

const CueSite kSites[] = {
    {"KABOOM",
     [](SceneFixture& f) {
       // Item 12 becomes 13 in this step. The draw 0 holds his frame, and 9 keeps the explosion
       // from falling back to 11, which would delay the cue.
       f.s.golferAction = actionAddress;
       f.s.golferFrame = 1;
       f.s.golferLoopFirst = 0;
       f.s.golferLoopEnd = 14;
       f.s.stuffFrame = 12;
       f.Script({0, 9});
     },
     [](Scene& s) { s.StepAddress(); }},
    {"SWISH",
     [](SceneFixture& f) {
       f.s.shotIsDrive = 1;
       f.s.golferFrame = 3;
       f.s.golferLoopFirst = 0;
       f.s.golferLoopEnd = 9;
     },
     [](Scene& s) { s.ShotStep(); }},
    {"SPLASH2",
     [](SceneFixture& f) {
       // The terrain is water at any point, so the ball gets wet wherever this step takes it.
       f.host.terrain = [](int, int) { return kWaterColour; };
       f.s.ballX = 100;
       f.s.ballY = 250;
       f.s.ballSpeed = 3;
       f.s.ballFrame = 0;
     },
     [](Scene& s) { s.BallFlightStep(); }},
    {"SPLASH2",
     [](SceneFixture& f) {
       f.s.golferAction = actionFish;
       f.s.golferX = 175;
       f.s.golferFrame = 5;
       f.s.catchState = 2;
       f.s.catchX = 200;
     },
     [](Scene& s) { s.StepFish(); }},
    {"PLOP",
     [](SceneFixture& f) {
       f.s.golferX = 100;  // left of the cup: no gopher
       f.s.ballX = 244;
       f.s.ballY = 347;
       f.s.ballVelX = 2;
       f.s.ballSpeed = 3;
     },
     [](Scene& s) { s.BallFlightStep(); }},
    {"PIPE",
     [](SceneFixture& f) {
       f.s.golferAction = actionPipes;
       // Four below the 200 with which StepAddress starts the piping.
       f.s.golferCountdown = 196;
     },
     [](Scene& s) { s.StepPipes(); }},
    {"SUB",
     [](SceneFixture& f) {
       f.s.periscopeActive = 1;
       f.s.periscopeX = 30;
       f.s.periscopeFrame = 0;
     },
     [](Scene& s) { s.PeriscopeStep(); }},
    {"SUB",
     [](SceneFixture& f) {
       f.s.periscopeActive = 1;
       f.s.periscopeX = 50;
       f.s.periscopeFrame = 4;
       f.Script({9});
     },
     [](Scene& s) { s.PeriscopeStep(); }},
    {"BONK",
     [](SceneFixture& f) {
       f.s.golferX = 200;
       f.s.golferY = 200;
       f.s.gopherState = 1;
       f.s.gopherTimer = 5;
     },
     [](Scene& s) { s.GopherStep(); }},
    {"GLASS",
     [](SceneFixture& f) {
       f.s.sballVisible = 1;
       f.s.sballFrame = 5;
     },
     [](Scene& s) { s.ScreenBallStep(); }},
};

// Each site runs with sound on and off; on proves that the setup really reaches the cue, without
// which silence would prove nothing.
TEST(Cues, SoundOffPlaysOnlyThePipes) {
  for (const CueSite& site : kSites) {
    for (int16_t sound : {1, 0}) {
      SceneFixture f;
      f.scene.soundFlag = sound;
      // Set before setUp, so that a site can still choose another speed.
      f.s.walkSpeed = 0;
      site.setUp(f);
      site.run(f.scene);
      const bool heard = sound == 1 || std::string_view(site.cue) == "PIPE";
      // The whole list is compared, so a cue played twice or a second cue in the same step fails
      // too.
      EXPECT_EQ(f.host.cues, heard ? std::vector<std::string>{site.cue} : std::vector<std::string>{})
          << site.cue << " sound " << sound;
    }
  }
}

}  // namespace
}  // namespace lw::test
