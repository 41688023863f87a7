// The ball in play: height, drag and rest, the edges, the terrain, the
// water, the cup and near misses.
#include <gtest/gtest.h>

#include "fake_host.h"

namespace lw::test {
namespace {

// A ball rolling on plain grass, far from the cup; the golfer waits in his
// follow-through.
void Rolling(SceneState& s, float x, float y, float vx, float vy, float speed) {
  s.golferAction = actionShot;
  s.walkSpeed = 0;
  s.golferX = 500;
  s.golferY = 150;
  s.ballX = x;
  s.ballY = y;
  s.ballVelX = vx;
  s.ballVelY = vy;
  s.ballSpeed = speed;
  s.ballLift = 0;
  s.ballBounce = 0;
  s.ballErratic = 0;
  s.ballNearCup = 0;
}

TEST(BallFlightStep, FullShotHeightSequence) {
  SceneFixture f;
  Rolling(f.s, 400, 300, 0, 0, 1000);
  f.s.ballLift = 7;
  f.s.ballBounce = 7;
  std::vector<float> lifts, bounces;
  for (int i = 0; i < 24; ++i) {
    lifts.push_back(f.s.ballLift);
    f.scene.BallFlightStep();
    bounces.push_back(f.s.ballBounce);
  }
  const std::vector<float> wantLifts = {7,  6,  5,  4,  3,  2,  1,  0,  -1, -2, -3, -4,
                                        -5, -6, -7, -8, -7, -8, -7, -8, -7, -8, 0,  0};
  const std::vector<float> wantBounces = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, -6, 5, -4, 3, -2, 1, 0, 0, 0, 0};
  EXPECT_EQ(lifts, wantLifts);
  EXPECT_EQ(bounces, wantBounces);
  EXPECT_EQ(f.s.ballY, 353);  // 53 px below its ground track
}

TEST(BallFlightStep, PuttHasNoHeight) {
  SceneFixture f;
  Rolling(f.s, 400, 300, 0, 0, 1000);
  f.s.ballLift = 3;  // left over from before
  f.scene.BallFlightStep();
  EXPECT_EQ(f.s.ballY, 297);
  EXPECT_EQ(f.s.ballLift, 0);
  f.scene.BallFlightStep();
  EXPECT_EQ(f.s.ballY, 297);
}

TEST(BallFlightStep, DragAndUphillBrake) {
  struct Case {
    float y, vy;
    float speedAfter, vyAfter;
  };
  const Case cases[] = {
      {300, -2, 9.6f, -1.92f},
      {271, -2, 4.8f, -0.96f},  // it moves to 269, above the flag's line
      {260, 2, 9.6f, 1.92f},    // going down the screen: no brake
  };
  for (const auto& c : cases) {
    SceneFixture f;
    Rolling(f.s, 400, c.y, 0, c.vy, 10);
    f.scene.BallFlightStep();
    EXPECT_FLOAT_EQ(f.s.ballSpeed, c.speedAfter) << c.y;
    EXPECT_FLOAT_EQ(f.s.ballVelY, c.vyAfter) << c.y;
  }
}

TEST(BallFlightStep, ScreenEdgesTurnTheBall) {
  struct Case {
    float x, y, vx, vy;
    int16_t fishState;
    float vxAfter, vyAfter;  // before the drag
  };
  const Case cases[] = {
      {300, 479, 0, 2, 0, 0, -1},    {300, 2, 0, -3, 0, 0, 1},   {2, 300, -3, 0, 0, 1, 0},
      {2, 300, -3, 0, 1, -3, 0},     // while he fishes it may leave on the left
      {639, 300, 2, 0, 0, -1, 0},    {300, 478, 0, 1, 0, 0, 1},
  };
  for (const auto& c : cases) {
    SceneFixture f;
    Rolling(f.s, c.x, c.y, c.vx, c.vy, 100);
    f.s.fishState = c.fishState;
    f.scene.BallFlightStep();
    EXPECT_FLOAT_EQ(f.s.ballVelX, Single(c.vxAfter * kDrag)) << c.x << "," << c.y;
    EXPECT_FLOAT_EQ(f.s.ballVelY, Single(c.vyAfter * kDrag)) << c.x << "," << c.y;
  }
}

TEST(BallFlightStep, ErraticBallTakesANewRandomCourse) {
  struct Case {
    float y;  // after the move
    std::vector<int32_t> script;
    float vx, vy;  // before the drag
  };
  const Case cases[] = {
      {300, {10}, 1, 1},  // no change this tick
      {300, {9, 0, 7, 50, 49}, 4, -11},
      {483, {9, 3, 3, 50, 50}, 7, -7},  // below the picture it comes back up
      {200, {9, 3, 3, 50, 49}, 7, 7},   // above 220 it goes down
  };
  for (const auto& c : cases) {
    SceneFixture f;
    Rolling(f.s, 300, c.y - 1, 1, 1, 100);
    f.s.ballErratic = 1;
    f.host.script.assign(c.script.begin(), c.script.end());
    f.host.strict = true;
    f.scene.BallFlightStep();
    EXPECT_FLOAT_EQ(f.s.ballVelX, Single(c.vx * kDrag)) << c.y;
    EXPECT_FLOAT_EQ(f.s.ballVelY, Single(c.vy * kDrag)) << c.y;
  }
}

TEST(BallFlightStep, HoledBallRestsInTheFifthTick) {
  SceneFixture f;
  Rolling(f.s, 300, 621, 0, 0, Single(kHoledSpeed));
  f.s.golferAction = actionDance;
  for (int tick = 1; tick <= 5; ++tick) {
    f.scene.BallFlightStep();
    EXPECT_EQ(f.s.ballY, 600);  // 621 clamped
    EXPECT_EQ(f.s.ballSpeed > 0, tick < 5) << tick;
    EXPECT_EQ(f.s.ballGroundColor, -1);  // below the picture
  }
  EXPECT_EQ(f.s.golferAction, actionPickUpBag);
  EXPECT_EQ(f.s.golferFrame, 5);
  EXPECT_EQ(f.host.golferSheets, (std::vector<int16_t>{4}));
}

TEST(BallFlightStep, RestThreshold) {
  // 0.34375 * 0.96 = 0.33 just above the single 0.33; a little less rests.
  const std::pair<float, bool> cases[] = {{0.344f, false}, {0.3437f, true}, {0.1f, true}, {5, false}};
  for (auto [speed, rests] : cases) {
    SceneFixture f;
    Rolling(f.s, 400, 300, 0, 0, speed);
    f.scene.BallFlightStep();
    EXPECT_EQ(f.s.ballSpeed == 0, rests) << speed;
    EXPECT_EQ(f.s.golferAction == actionPickUpBag, rests) << speed;
  }
}

TEST(BallFlightStep, BallRestingOnSandAtTheRightEdgeRollsBack) {
  SceneFixture f;
  f.host.terrain = [](int, int) { return kSandColour; };
  Rolling(f.s, 610, 300, 0.1f, 0, 0.34f);
  f.scene.BallFlightStep();
  EXPECT_EQ(f.s.golferAction, actionPickUpBag);  // switched already
  EXPECT_EQ(f.s.ballSpeed, 1);
  EXPECT_EQ(f.s.ballVelX, -1);
  EXPECT_EQ(f.s.ballGroundColor, -26164);
}

TEST(BallFlightStep, TerrainIsReadUnderTheBallCentre) {
  SceneFixture f;
  std::pair<int, int> asked;
  f.host.terrain = [&](int x, int y) {
    asked = {x, y};
    return kDarkSandColour;
  };
  Rolling(f.s, 100.5f, 200.5f, 0, 0, 100);
  f.scene.BallFlightStep();
  EXPECT_EQ(asked, (std::pair<int, int>{112, 212}));  // halves to even
  EXPECT_EQ(f.s.ballGroundColor, 26265);
}

TEST(BallFlightStep, WaterSinksTheBallThenAlligatorOrFishing) {
  for (int32_t r : {0, 1}) {
    SceneFixture f;
    f.host.terrain = [](int, int) { return kWaterColour; };
    Rolling(f.s, 100, 250, 3, 0, 5);
    f.s.ballFrame = 0;
    for (int tick = 1; tick <= 4; ++tick) {
      f.scene.BallFlightStep();
      EXPECT_EQ(f.s.ballFrame, tick);
      EXPECT_EQ(f.s.ballSpeed, 1);
      EXPECT_EQ(f.s.ballVelX, 0);
      EXPECT_EQ(f.s.ballGroundColor, -26368);
    }
    EXPECT_EQ(f.s.ballX, 91);  // moved 3, then drawn 12 up and left for the splash
    EXPECT_EQ(f.s.ballY, 238);
    EXPECT_EQ(f.host.cues, (std::vector<std::string>{"SPLASH2"}));
    f.Script({r});
    f.scene.BallFlightStep();
    EXPECT_EQ(f.s.ballFrame, 0);
    EXPECT_EQ(f.s.ballSpeed, 0);
    if (r == 0) {
      EXPECT_EQ(f.s.gatorState, 1);
      EXPECT_EQ(f.s.gatorX, -160);
      EXPECT_EQ(f.s.gatorY, 336);
      EXPECT_EQ(f.s.ballX, -140);
      EXPECT_EQ(f.s.golferAction, actionShot);  // he waits for it
    } else {
      EXPECT_EQ(f.s.fishState, 1);
      EXPECT_EQ(f.s.ballX, -250);
      EXPECT_EQ(f.s.ballY, 230);
      EXPECT_EQ(f.s.golferAction, actionPickUpBag);
    }
  }
}

TEST(BallFlightStep, NoSplashWhileTheAlligatorIsOut) {
  SceneFixture f;
  f.host.terrain = [](int, int) { return kWaterColour; };
  Rolling(f.s, 100, 250, 3, 0, 5);
  f.s.gatorState = 5;
  f.scene.BallFlightStep();
  EXPECT_EQ(f.s.ballFrame, 0);
  EXPECT_TRUE(f.host.cues.empty());
  EXPECT_FLOAT_EQ(f.s.ballSpeed, 4.8f);
}

// The ball's centre lands on the cup (258, 359) in this step.
void OntoTheCup(SceneState& s, float speed) {
  Rolling(s, 246 - 2, 347, 2, 0, speed);
}

TEST(BallFlightStep, CupHolesOrTheGopherStealsIt) {
  struct Case {
    const char* what;
    float speed;
    int16_t golferX, golferY;
    std::vector<int32_t> script;
    bool gopher, holed;
  };
  const Case cases[] = {
      {"gopher", 3, 300, 200, {84}, true, false},
      {"no luck for the gopher", 3, 300, 200, {85, 99}, false, true},
      {"golfer left of the cup", 3, 298, 200, {0, 99}, false, true},
      {"golfer below the cup", 3, 300, 359, {0, 99}, false, true},
      {"too fast", 6.25f, 300, 200, {}, false, false},  // 6.25 * 0.96 = 6
      {"just slow enough", 6.2f, 300, 200, {0}, true, false},
  };
  for (const auto& c : cases) {
    SceneFixture f;
    OntoTheCup(f.s, c.speed);
    f.s.golferX = c.golferX;
    f.s.golferY = c.golferY;
    f.host.script.assign(c.script.begin(), c.script.end());
    f.host.strict = true;
    f.scene.BallFlightStep();
    EXPECT_EQ(f.s.gopherState == 1, c.gopher) << c.what;
    EXPECT_EQ(f.s.golferAction == actionDance, c.holed) << c.what;
    EXPECT_EQ(f.host.cues.size(), c.gopher || c.holed ? 1u : 0u) << c.what;
    EXPECT_EQ(f.s.ballNearCup, c.holed ? 0 : 1) << c.what;
    if (c.gopher) {
      EXPECT_EQ(f.s.ballX, -200) << c.what;
      EXPECT_EQ(f.s.gopherTimer, 120);
      EXPECT_GT(f.s.ballSpeed, 0);  // left as it was
    }
    if (c.holed) {
      EXPECT_FLOAT_EQ(f.s.ballSpeed, 0.4f);
      EXPECT_EQ(f.s.ballY, 621);
      EXPECT_EQ(f.s.ballX, 40 + c.script[1]);
      EXPECT_EQ(f.s.golferCountdown, 80);
      EXPECT_EQ(f.s.sceneActive, 2);
      EXPECT_EQ(f.host.golferSheets, (std::vector<int16_t>{6}));
    }
  }
}

TEST(BallFlightStep, NearMissMayStomp) {
  struct Case {
    float x, speed;
    std::vector<int32_t> script;
    bool stomps;
  };
  // At x 250 the centre is 4 px right of the cup: near, not in.
  const Case cases[] = {
      {250, 0.3f, {19}, true},
      {250, 0.3f, {20}, false},
      {250, 2, {}, false},  // still rolling
      {350, 0.3f, {}, false},  // nowhere near: no draw
  };
  for (const auto& c : cases) {
    SceneFixture f;
    Rolling(f.s, c.x, 347, 0, 0, c.speed);
    f.host.script.assign(c.script.begin(), c.script.end());
    f.host.strict = true;
    f.scene.BallFlightStep();
    EXPECT_EQ(f.s.golferAction == actionStomp, c.stomps) << c.speed;
    if (!c.stomps) continue;
    EXPECT_EQ(f.s.golferFrame, 0);
    EXPECT_EQ(f.s.golferLoopEnd, 4);
    EXPECT_EQ(f.s.ballNearCup, 0);
    EXPECT_EQ(f.host.golferSheets, (std::vector<int16_t>{4, 9}));
  }
}

TEST(BallFlightStep, NearCupMarksTheBall) {
  const std::pair<float, uint8_t> cases[] = {{234.5f, 1}, {234, 0}, {257.5f, 1}, {258, 0}};
  for (auto [x, near] : cases) {
    SceneFixture f;
    Rolling(f.s, x, 347, 0, 0, 10);
    f.scene.BallFlightStep();
    EXPECT_EQ(f.s.ballNearCup, near) << x;
  }
}

}  // namespace
}  // namespace lw::test
