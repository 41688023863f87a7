// Walking directions, the four-frame cycle, arrival and the aim point.
#include <gtest/gtest.h>

#include "fake_host.h"

namespace lw::test {
namespace {

// A golfer walking at (300, 300) at the start of a cycle heading up.
void Walking(SceneState& s, int dx, int dy) {
  s.golferAction = actionWalk;
  s.golferX = 300;
  s.golferY = 300;
  s.walkDirection = 1;
  s.walkSpeed = 6;
  // Direction 1 owns frames 0 to 3, and frame 0 is where a turn is allowed.
  s.golferLoopFirst = 0;
  s.golferLoopEnd = 4;
  s.golferFrame = 0;
  s.walkTargetX = static_cast<int16_t>(300 + dx);
  s.walkTargetY = static_cast<int16_t>(300 + dy);
}

TEST(ChooseWalkDirection, PicksTheCompassDirection) {
  struct Case {
    int dx, dy;
    int16_t direction;
  };
  // Directions run clockwise from 1, straight up. The steepness decides: 20 over 10 is still
  // diagonal, but 20 over 9 goes straight up. At the flat end 18 over 20 is diagonal and 8 over 12
  // goes sideways, so the two limits are not mirror images.
  const Case cases[] = {
      {30, 4, 3},     {20, -18, 2},  {10, 40, 5},   {12, 8, 3},     {0, -50, 1},  {0, 50, 5},
      {-30, 4, 7},    {-20, -18, 8}, {-20, 18, 6},  {20, 18, 4},    {100, -100, 2}, {30, -20, 3},
      {-30, -20, 7},  {0, -10, 1},   {9, -20, 1},   {10, -20, 2},   {-100, 95, 6},  {1, 100, 5},
  };
  for (const auto& c : cases) {
    SceneFixture f;
    Walking(f.s, c.dx, c.dy);
    f.scene.ChooseWalkDirection();
    EXPECT_EQ(f.s.walkDirection, c.direction) << c.dx << "," << c.dy;
    // Each direction has four frames on the sheet, in order of direction: 6 starts at (6 - 1) * 4
    // = 20 and ends before 24.
    const int16_t first = static_cast<int16_t>((c.direction - 1) * 4);
    EXPECT_EQ(f.s.golferLoopFirst, first) << c.dx << "," << c.dy;
    EXPECT_EQ(f.s.golferLoopEnd, first + 4);
    EXPECT_EQ(f.s.golferFrame, first);
    EXPECT_EQ(f.s.golferAction, actionWalk);
  }
}

// A turn jumps to the first frame of another direction, so it has to wait until the current cycle
// is back at its own first frame.
TEST(ChooseWalkDirection, TurnsOnlyAtTheStartOfACycle) {
  SceneFixture f;
  Walking(f.s, 100, 0);
  f.s.golferFrame = 2;
  f.scene.ChooseWalkDirection();
  EXPECT_EQ(f.s.walkDirection, 1);
  EXPECT_EQ(f.s.golferLoopFirst, 0);
  // A standing golfer never turns.
  Walking(f.s, 100, 0);
  f.s.walkSpeed = 0;
  f.scene.ChooseWalkDirection();
  EXPECT_EQ(f.s.walkDirection, 1);
}

TEST(ChooseWalkDirection, ArrivesWithinASquare) {
  struct Case {
    int dx, dy;
    bool arrives;
  };
  // Each axis is tested by itself with a limit of 8, so (8, 8) arrives although it is farther away
  // than (9, 0), which does not.
  const Case cases[] = {{8, 8, true}, {-8, -8, true}, {0, 0, true}, {9, 0, false}, {0, -9, false}, {8, 9, false}};
  for (const auto& c : cases) {
    SceneFixture f;
    Walking(f.s, c.dx, c.dy);
    f.s.golferX = 250;  // near the cup: the aim rules draw nothing
    f.s.walkTargetX = static_cast<int16_t>(250 + c.dx);
    f.scene.ChooseWalkDirection();
    EXPECT_EQ(f.s.golferAction == actionDropBag, c.arrives) << c.dx << "," << c.dy;
    if (!c.arrives) continue;
    EXPECT_EQ(f.s.golferX, 250 + c.dx);  // snapped to the target
    EXPECT_EQ(f.s.golferY, 300 + c.dy);
    EXPECT_EQ(f.s.golferFrame, 0);
    EXPECT_EQ(f.s.golferLoopEnd, 6);
    EXPECT_EQ(f.s.walkSpeed, 0);
    EXPECT_EQ(f.s.walkDirection, -1);
    // The aim point at the cup is its position less 12 on both axes: 258 - 12 = 246 and 359 - 12 =
    // 347.
    EXPECT_EQ(f.s.walkTargetX, 246);
    EXPECT_EQ(f.s.walkTargetY, 347);
    EXPECT_EQ(f.host.golferSheets, (std::vector<int16_t>{4}));
    EXPECT_TRUE(f.host.draws.empty());
  }
}

TEST(ChooseWalkDirection, ArrivalOnlyWhileWalking) {
  SceneFixture f;
  Walking(f.s, 0, 0);
  f.s.golferAction = actionShot;
  f.scene.ChooseWalkDirection();
  EXPECT_EQ(f.s.golferAction, actionShot);
}

TEST(ChooseWalkDirection, AimPointAtTheCupOrTheFarSide) {
  struct Case {
    int16_t arriveX;
    std::vector<int32_t> script;
    std::vector<int32_t> ranges;
    int16_t aimX, aimY;
  };
  // From x 208 to 318 he aims at the cup without a draw. At 207 a draw below 60 sends the aim to
  // the far right, and at 319 one below 50 sends it to the far left. Both far points keep the
  // cup's y of 359.
  const Case cases[] = {
      {207, {59}, {100}, 590, 359},  // well left of the cup
      {207, {60}, {100}, 246, 347},
      {208, {}, {}, 246, 347},  // near the cup: no draw
      {318, {}, {}, 246, 347},
      {319, {49}, {100}, 5, 359},  // well right of it
      {319, {50}, {100}, 246, 347},
  };
  for (const auto& c : cases) {
    SceneFixture f;
    Walking(f.s, 0, 0);
    f.s.golferX = c.arriveX;
    f.s.walkTargetX = c.arriveX;
    f.host.script.assign(c.script.begin(), c.script.end());
    f.scene.ChooseWalkDirection();
    EXPECT_EQ(f.host.DrawRanges(), c.ranges) << c.arriveX;
    EXPECT_EQ(f.s.walkTargetX, c.aimX) << c.arriveX;
    EXPECT_EQ(f.s.walkTargetY, c.aimY) << c.arriveX;
  }
}

TEST(ChooseWalkDirection, DriveBeyondTwoHundredPixels) {
  // He stands at the aim point's x of 246, so the distance is purely vertical: 347 - 147 = 200 is
  // still a putt, and 347 - 146 = 201 is a drive.
  const std::pair<int16_t, int16_t> cases[] = {{147, 0}, {146, 1}, {340, 0}};
  for (auto [arriveY, drive] : cases) {
    SceneFixture f;
    Walking(f.s, 0, 0);
    f.s.golferX = 246;
    f.s.walkTargetX = 246;
    f.s.golferY = arriveY;
    f.s.walkTargetY = arriveY;
    f.scene.ChooseWalkDirection();
    EXPECT_EQ(f.s.shotIsDrive, drive) << arriveY;
  }
}

// An arrival with fishState 1 moves on to 2, the stage after walking to the water.
TEST(ChooseWalkDirection, ReachingTheBankStartsTheFishing) {
  SceneFixture f;
  Walking(f.s, 0, 0);
  f.s.fishState = 1;
  f.scene.ChooseWalkDirection();
  EXPECT_EQ(f.s.fishState, 2);
}

TEST(StepWalk, StepsAndCyclesFrames) {
  struct Case {
    int16_t direction;
    int dx, dy;
  };
  // Diagonal steps move the full 6 on both axes. Directions outside 1 to 8 leave him in place, but
  // the frame still advances.
  const Case cases[] = {{1, 0, -6}, {2, 6, -6}, {3, 6, 0}, {4, 6, 6}, {5, 0, 6},
                        {6, -6, 6}, {7, -6, 0}, {8, -6, -6}, {-1, 0, 0}, {9, 0, 0}};
  for (const auto& c : cases) {
    SceneFixture f;
    Walking(f.s, 0, 0);
    f.s.walkDirection = c.direction;
    f.s.golferLoopFirst = 8;
    f.s.golferLoopEnd = 12;
    f.s.golferFrame = 11;
    f.scene.StepWalk();
    EXPECT_EQ(f.s.golferX, 300 + c.dx) << c.direction;
    EXPECT_EQ(f.s.golferY, 300 + c.dy) << c.direction;
    // Frame 11 steps to 12, which is the loop end, and so wraps to 8.
    EXPECT_EQ(f.s.golferFrame, 8);  // the cycle shows first .. end - 1
  }
}

TEST(Walking, FirstCycleAfterAResetGoesUpRight) {
  SceneFixture f;
  f.host.script = {0, 0};  // target (80, 220): straight up from the start
  f.scene.ResetScene();
  for (int i = 0; i < 4; ++i) {
    f.scene.StepWalk();
    f.scene.ChooseWalkDirection();
    // The check follows each step, but the turn happens after the fourth, when the frame is back
    // at the cycle's start. By then he is at 60 + 4 * 6 = 84 and 482 - 4 * 6 = 458, and the target
    // at (80, 220) lies almost straight above him.
    EXPECT_EQ(f.s.walkDirection, i < 3 ? 2 : 1) << i;
  }
  EXPECT_EQ(f.s.golferX, 84);
  EXPECT_EQ(f.s.golferY, 458);
}

}  // namespace
}  // namespace lw::test
