// The stroke, the bunker dig and the launch.
#include <gtest/gtest.h>

#include <cmath>

#include "fake_host.h"

namespace lw::test {
namespace {

// A golfer in the shot state, the ball lying at his feet.
void AtTheBall(SceneState& s, int16_t drive, int16_t first, int16_t end, int16_t frame) {
  s.golferAction = actionShot;
  s.walkSpeed = 0;
  s.walkDirection = -1;
  s.shotIsDrive = drive;
  s.golferLoopFirst = first;
  s.golferLoopEnd = end;
  s.golferFrame = frame;
  // He stands (26, 88) up and left of the ball, 300 - 26 = 274 and 300 - 88 = 212, the same offset
  // a reset keeps between walk target and ball.
  s.golferX = 274;
  s.golferY = 212;
  s.ballX = 300;
  s.ballY = 300;
  // The aim point is level with the ball and to its right, so shots from this setup go right
  // unless a test moves it.
  s.walkTargetX = 500;
  s.walkTargetY = 300;
}

TEST(ShotStep, PuttStrokeLingersThenStrikes) {
  struct Case {
    int16_t first, end, frame;
    std::vector<int32_t> script;
    int16_t frameAfter;
    float speed;
  };
  // On the first two frames a draw of 6 lingers and 7 moves on. On the end frame a draw below 3
  // strikes, and a second draw is added to 5 for the speed: 4 gives 9. A strike leaves him one
  // frame before the end, 4 to 3 or 11 to 10, except that 8 turns into 6.
  const Case cases[] = {
      {0, 4, 0, {6}, 0, 0},   {0, 4, 0, {7}, 1, 0},  // lingers on the first two frames
      {0, 4, 1, {7}, 2, 0},   {0, 4, 2, {}, 3, 0},
      {0, 4, 4, {3}, 0, 0},                                      // no strike: round again
      {0, 4, 4, {2, 0}, 3, 5},  {0, 4, 4, {2, 4}, 3, 9},         // struck at 5..9
      {5, 9, 9, {0, 1}, 6, 6},                                   // frame 8 becomes 6
      {10, 11, 11, {0, 2}, 10, 7},
  };
  for (const auto& c : cases) {
    SceneFixture f;
    AtTheBall(f.s, 0, c.first, c.end, c.frame);
    f.scene.pudgettBadness = 0;
    f.host.script.assign(c.script.begin(), c.script.end());
    if (c.speed > 0) f.Script({0, 99, 99});  // error, not erratic, no flag
    f.host.strict = true;
    f.scene.ShotStep();
    EXPECT_EQ(f.s.golferFrame, c.frameAfter) << c.first << " " << c.frame;
    EXPECT_EQ(f.s.ballSpeed == 0, c.speed == 0);
    if (c.speed > 0) {
      // A shot to the right gets half as much speed again, so a stroke of 5 leaves at 7.5.
      EXPECT_FLOAT_EQ(f.s.ballSpeed, c.speed * 1.5f);  // aimed to the right
      EXPECT_EQ(f.s.ballLift, 0);
      EXPECT_EQ(f.s.ballBounce, 0);
    }
  }
}

TEST(ShotStep, FullSwingSwishImpactAndStrike) {
  SceneFixture f;
  AtTheBall(f.s, 1, 0, 9, 0);
  f.host.strict = true;
  // Frames 0..2 only step on; 3 swishes; 5 meets the ground; 8 tries to strike.
  for (int16_t frame = 0; frame < 8; ++frame) {
    f.scene.ShotStep();
    EXPECT_EQ(f.s.golferFrame, frame + 1);
    EXPECT_EQ(f.host.cues.size(), frame >= 3 ? 1u : 0u);
    // The divot is placed once, at impact on frame 5, at 274 - 30 = 244, and stays there for the
    // rest of the swing.
    EXPECT_EQ(f.s.divotX, frame >= 5 ? 244 : -200);  // left of him: he stands right of the cup
  }
  EXPECT_EQ(f.s.divotFrame, 0);
  EXPECT_EQ(f.s.divotY, 262);
  f.Script({3});  // no strike
  f.scene.ShotStep();
  EXPECT_EQ(f.s.golferFrame, 0);
  EXPECT_EQ(f.s.ballSpeed, 0);
  // The missed stroke went back to frame 0, so eight more steps bring him to frame 8 again and
  // sound the second swish.
  for (int i = 0; i < 8; ++i) f.scene.ShotStep();
  f.Script({2, 4, 2, 20, 99, 99});  // strike at 16, no screen ball, error, not erratic, no flag
  f.scene.ShotStep();
  EXPECT_EQ(f.s.golferFrame, 9);  // the follow-through
  // A drive's speed is 12 plus its draw, here 12 + 4 = 16, and the shot to the right makes that 16
  // * 1.5 = 24.
  EXPECT_FLOAT_EQ(f.s.ballSpeed, 24);
  EXPECT_EQ(f.s.ballLift, 7);
  EXPECT_EQ(f.s.ballBounce, 7);
  EXPECT_EQ(f.host.cues, (std::vector<std::string>{"SWISH", "SWISH"}));
}

TEST(ShotStep, DivotLeftOfHimOrNoneBesideTheAlligator) {
  // Right of the cup's x of 258 the divot lies 30 to his left, 300 - 30 = 270. At 258 itself it
  // lies 50 to his right with the other frame. Beside the alligator it stays parked, yet
  // divotFrame still goes from 7 to 0.
  const std::tuple<int16_t, int16_t, int16_t, int16_t> cases[] = {
      // golferX, gatorState, divotX, divotFrame
      {300, 0, 270, 0},
      {258, 0, 308, 1},
      {300, 4, -200, 0},
  };
  for (auto [x, gator, divotX, divotFrame] : cases) {
    SceneFixture f;
    AtTheBall(f.s, 1, 0, 9, 5);
    f.s.golferX = x;
    f.s.gatorState = gator;
    f.s.divotFrame = 7;
    f.scene.ShotStep();
    EXPECT_EQ(f.s.divotX, divotX) << x;
    EXPECT_EQ(f.s.divotFrame, divotFrame) << x;
  }
}

TEST(ShotStep, BunkerSwingsSinkHimFortyEightPixels) {
  for (uint32_t sand : {kSandColour, kDarkSandColour}) {
    SceneFixture f;
    AtTheBall(f.s, 1, 0, 9, 0);
    f.s.ballGroundColor = TerrainCode(sand);
    f.host.script.assign(1000, 9);  // never dig anything up
    int swings = 0;
    std::vector<int16_t> sandAtImpact;
    while (f.s.sandFrame < 17) {
      // Read before the step, so this is the sand frame he finds on reaching the ground, not the
      // one the impact leaves.
      if (f.s.golferFrame == 5) sandAtImpact.push_back(f.s.sandFrame);
      f.scene.ShotStep();
      if (f.s.golferFrame == 0) ++swings;
      // Ends the test if the digging makes no headway; the loop would otherwise run for ever.
      ASSERT_LT(swings, 20);
    }
    EXPECT_EQ(f.s.sandX, 234);
    EXPECT_EQ(f.s.sandY, 252);
    EXPECT_EQ(f.s.golferY, 212 + 48);
    EXPECT_EQ(f.s.sandVisible, 1);
    EXPECT_EQ(f.s.ballSpeed, 0);  // no stroke while he digs
    // The first impact makes the sand appear at frame 0. From then on the sand moves twice a
    // swing, on golfer frames 1 and 5, so the impacts see 1, 3, 5 and so on. After 15 the impact
    // makes it 16, and frame 1 of the next swing makes it 17.
    EXPECT_EQ(sandAtImpact, (std::vector<int16_t>{0, 1, 3, 5, 7, 9, 11, 13, 15}));
  }
}

TEST(ShotStep, DigUpAFind) {
  struct Case {
    int32_t kind;
    int16_t action, findKind;
    std::vector<int16_t> findSheets, golferSheets;
  };
  // The first draw of 0 means something is found, and findKind is the second draw plus one. Kinds
  // 1 to 3 load the find sheet of that number; kind 4 changes the golfer's own sheet and action
  // instead.
  const Case cases[] = {
      {0, actionShot, 1, {1}, {}},
      {2, actionShot, 3, {3}, {}},
      {3, actionBone, 4, {}, {11}},
  };
  for (const auto& c : cases) {
    SceneFixture f;
    AtTheBall(f.s, 1, 0, 9, 1);
    f.s.sandVisible = 1;
    f.s.sandFrame = 16;
    f.s.sandX = 234;
    f.s.sandY = 252;
    f.s.findState = 5;
    f.Script({0, c.kind});
    f.host.strict = true;
    f.scene.ShotStep();
    EXPECT_EQ(f.s.sandFrame, 17);
    EXPECT_EQ(f.s.findKind, c.findKind);
    EXPECT_EQ(f.s.findState, 0);
    EXPECT_EQ(f.s.golferAction, c.action);
    EXPECT_EQ(f.host.findSheets, c.findSheets);
    EXPECT_EQ(f.host.golferSheets, c.golferSheets);
    // The stroke still runs in this call: the frame steps on.
    EXPECT_EQ(f.s.golferFrame, c.findKind == 4 ? 1 : 2);
    if (c.findKind != 4) {
      EXPECT_EQ(f.s.findX, 286);
      EXPECT_EQ(f.s.findY, 172);
    }
  }
}

// Frames 10 to 19 are a loop of their own: the end wraps to 10 with neither swish nor divot, and
// the next step goes on to 11.
TEST(ShotStep, FollowThroughAfterTheGopherStartsANewSwing) {
  SceneFixture f;
  AtTheBall(f.s, 1, 10, 19, 19);
  f.host.strict = true;
  f.scene.ShotStep();
  EXPECT_EQ(f.s.golferFrame, 10);
  EXPECT_TRUE(f.host.cues.empty());
  EXPECT_EQ(f.s.divotX, -200);
  f.scene.ShotStep();
  EXPECT_EQ(f.s.golferFrame, 11);
}

TEST(ShotStep, ScreenBallShot) {
  struct Case {
    int16_t shatterX, golferY;
    int32_t screenDraw;
    bool screenBall;
    int16_t sceneActive;
  };
  // A screen draw of 1 sends the ball at the glass and 2 does not. With shatterX at 100 the same
  // hit also sets sceneActive to 0.
  const Case cases[] = {
      {-200, 212, 1, true, 1},
      {100, 212, 1, true, 0},  // the glass is cracked already: the hole ends
      {-200, 212, 2, false, -1},
      {-200, 460, 1, false, -1},  // too low on the course
  };
  for (const auto& c : cases) {
    SceneFixture f;
    AtTheBall(f.s, 1, 0, 9, 8);
    f.s.shatterX = c.shatterX;
    f.s.golferY = c.golferY;
    f.s.ballX = 300.5f;
    f.s.ballY = 301.5f;
    f.Script({0, 0, c.screenDraw});
    f.scene.ShotStep();
    EXPECT_EQ(f.s.sballVisible == 1, c.screenBall);
    EXPECT_EQ(f.s.sceneActive, c.sceneActive);
    EXPECT_GT(f.s.ballSpeed, 0);
    if (!c.screenBall) continue;
    // The halves in the ball's position round to the even neighbour before 60 is taken off: 300.5
    // gives 300 - 60 = 240, and 301.5 gives 302 - 60 = 242.
    EXPECT_EQ(f.s.sballX, 240);
    EXPECT_EQ(f.s.sballY, 242);
    EXPECT_EQ(f.s.sballFrame, 0);
    EXPECT_EQ(f.s.ballY, 560);
    EXPECT_EQ(f.s.ballLift, 0);
    EXPECT_EQ(f.s.ballBounce, 0);
  }
}

TEST(ShotStep, FromBelowThePictureEveryStrokeStrikes) {
  for (int16_t shatterX : {-200, 100}) {
    SceneFixture f;
    AtTheBall(f.s, 1, 0, 9, 8);
    f.s.golferY = 485;
    f.s.sandVisible = 1;
    f.s.sandFrame = 17;
    f.s.findKind = 1;
    f.s.shatterX = shatterX;
    // The 9 would miss from the course but strikes here. The zeros would give a screen ball and an
    // erratic ball higher up. The speed is 12 * 1.5 = 18.
    f.Script({9, 0, 0, 0, 0, 99});  // no screen ball and no erratic ball from down there
    f.host.strict = true;
    f.scene.ShotStep();
    EXPECT_FLOAT_EQ(f.s.ballSpeed, 18);
    EXPECT_EQ(f.s.ballErratic, 0);  // never erratic from below
    EXPECT_EQ(f.s.sceneActive, shatterX > 0 ? 0 : -1);
  }
}

struct LaunchCase {
  const char* what;
  float ballX, ballY;
  int16_t targetX, targetY;
  int16_t badness;
  int32_t errorDraw;
  float speed;     // after the launch
  double velX, velY;
  // The error is (errorDraw - badness) / 1000, doubled in the two steep rows: (20 - 50) / 1000 =
  // -0.03, but 2 * (0 - 50) / 1000 = -0.1.
  double error;
};

TEST(ShotStep, LaunchExamples) {
  // The size of the error is added to the steepness of the aim. With dx 0 the slope counts as 200
  // over 1, which is 0.005 short of vertical, so an error of 0.1 carries the ball 0.095 past it:
  // velX is 15 * sin(0.095) = 1.4229. A level aim counts as upward, hence the negative velY in the
  // first two rows.
  const LaunchCase cases[] = {
      {"straight right", 300, 300, 500, 300, 50, 20, 22.5f, 22.48987, -0.674899, -0.03},
      {"straight left", 300, 300, 100, 300, 50, 20, 15, -14.99325, -0.449933, -0.03},
      {"straight up, dx 0", 100, 300, 100, 100, 50, 0, 15, 1.422858, -14.932364, -0.1},
      {"no badness", 300, 300, 500, 300, 0, 0, 22.5f, 22.5, 0, 0},
      {"steep down-left", 300, 100, 250, 400, 50, 49, 15, -2.436388, 14.800811, -0.002},
  };
  for (const auto& c : cases) {
    SceneFixture f;
    AtTheBall(f.s, 1, 0, 9, 8);
    f.scene.pudgettBadness = c.badness;
    f.s.ballX = c.ballX;
    f.s.ballY = c.ballY;
    f.s.walkTargetX = c.targetX;
    f.s.walkTargetY = c.targetY;
    f.Script({0, 3, 9, c.errorDraw, 99, 99});  // strike at 15, no screen ball, no flag
    f.host.strict = true;
    f.scene.ShotStep();
    EXPECT_FLOAT_EQ(f.s.ballSpeed, c.speed) << c.what;
    EXPECT_NEAR(f.s.ballVelX, c.velX, 1e-4) << c.what;
    EXPECT_NEAR(f.s.ballVelY, c.velY, 1e-4) << c.what;
    EXPECT_NEAR(f.s.shotAngleError, c.error, 1e-12) << c.what;
    // The error is the fourth draw of a drive, after strike, speed and screen ball, and its range
    // is the badness itself, even when that is 0.
    EXPECT_EQ(f.host.DrawRanges()[3], c.badness) << c.what;
    EXPECT_EQ(f.s.flagMoving, 0);  // a drive never moves the flag
  }
}

TEST(ShotStep, ErraticBallAndMovingFlag) {
  struct Case {
    std::vector<int32_t> script;  // after strike and speed: error, erratic, flag draws
    int16_t gatorState;
    uint8_t erratic;
    int16_t flagMoving, stepX, stepY;
  };
  // An erratic draw below 10 counts, and then the flag stays put even with a flag draw of 0.
  // Otherwise a flag draw below 20 moves it, and two more draws settle the signs, x before y: 49
  // reverses a step and 50 keeps it.
  const Case cases[] = {
      {{25, 9, 0}, 0, 1, 0, 0, 0},          // erratic: no flag
      {{25, 9, 20}, 4, 0, 0, 0, 0},         // off the alligator never erratic
      {{25, 10, 19, 49, 50}, 0, 0, 1, -1, 2},  // aimed right along the ground: steps (1, 2), x reversed
      {{25, 10, 20}, 0, 0, 0, 0, 0},
      {{25, 10, 0, 50, 49}, 0, 0, 1, 1, -2},
  };
  for (const auto& c : cases) {
    SceneFixture f;
    AtTheBall(f.s, 0, 0, 4, 4);
    f.s.gatorState = c.gatorState;
    // The steps start at 9 so that values left over from before cannot pass for newly set ones.
    f.s.flagStepX = 9;
    f.s.flagStepY = 9;
    f.Script({0, 0});
    f.host.script.insert(f.host.script.end(), c.script.begin(), c.script.end());
    f.host.strict = true;
    f.scene.ShotStep();
    EXPECT_EQ(f.s.ballErratic, c.erratic);
    EXPECT_EQ(f.s.flagMoving, c.flagMoving);
    if (c.flagMoving == 0) continue;
    EXPECT_EQ(f.s.flagStepX, c.stepX);
    EXPECT_EQ(f.s.flagStepY, c.stepY);
  }
}

}  // namespace
}  // namespace lw::test
