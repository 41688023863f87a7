// The start of a hole and the order of one tick.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "fake_host.h"

namespace lw::test {
namespace {

// Checks the state a hole starts from and the order in which one tick runs its parts. The tests
// load a fake host with numbers that answer the scene's random draws in turn, place the SceneState
// by hand, run a reset, an activation or a tick, and compare the state, the host calls and the
// ranges drawn. The numbers have to be queued in the order they are asked for: a restart takes
// two, the periscope one, then come those of the golfer's handlers and last the tip's. Many cases
// stand the golfer still with walkSpeed 0 so that one part can be watched alone.
struct ResetCase {
  int32_t drawX, drawY;
  int16_t targetX, targetY;
  float ballX, ballY;
};

TEST(ResetScene, WalkTargetAndBallSpanTheirRanges) {
  // The target is (80, 220) plus the two draws, and the ball lies a further (26, 88) from it: 479
  // and 149 give 559 and 369, then 585 and 457. The first two rows are the lowest and highest
  // draws for ranges of 480 and 150.
  const ResetCase cases[] = {
      {0, 0, 80, 220, 106, 308},
      {479, 149, 559, 369, 585, 457},
      {240, 75, 320, 295, 346, 383},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "draws " << c.drawX << ", " << c.drawY);
    FakeHost host;
    Scene scene(host);
    host.script = {c.drawX, c.drawY};
    scene.ResetScene();
    const SceneState& s = scene.State();
    EXPECT_EQ(host.DrawRanges(), (std::vector<int32_t>{480, 150}));
    EXPECT_EQ(s.walkTargetX, c.targetX);
    EXPECT_EQ(s.walkTargetY, c.targetY);
    EXPECT_EQ(s.ballX, c.ballX);
    EXPECT_EQ(s.ballY, c.ballY);
    EXPECT_EQ(s.cupX, 258);
    EXPECT_EQ(s.cupY, 359);
    EXPECT_EQ(s.gopherY, 315);
    EXPECT_EQ(s.sceneActive, -1);
    EXPECT_EQ(s.golferY, 482);
  }
}

// A reset is selective: part of the state carries over from the hole before. The flag shows the
// split, since flagX goes back to 220 while flagMoving and both steps stay. Each kept field gets a
// marked value first, so that a reset which cleared it would show.
TEST(ResetScene, KeptVariablesSurvive) {
  SceneFixture f;
  SceneState& s = f.s;
  s.divotFrame = 1;
  s.shotAngle = 0.25;
  s.shotAngleError = -0.01;
  s.ballNearCup = 1;
  s.ballLift = -3;
  s.ballBounce = 5;
  s.ballErratic = 1;
  s.flagMoving = 2;
  s.flagStepX = -2;
  s.flagStepY = 1;
  s.ballFrame = 3;
  s.shotIsDrive = 1;
  s.gopherTimer = 77;
  s.findState = 2;
  s.findFrameHeight = 170;
  s.golferCountdown = 150;
  // And some that are not kept.
  s.flagX = 230;
  s.sandVisible = 1;
  s.catchState = 1;
  s.fishState = 3;
  f.scene.ResetScene();
  EXPECT_EQ(s.divotFrame, 1);
  EXPECT_EQ(s.shotAngle, 0.25);
  EXPECT_EQ(s.shotAngleError, -0.01);
  EXPECT_EQ(s.ballNearCup, 1);
  EXPECT_EQ(s.ballLift, -3);
  EXPECT_EQ(s.ballBounce, 5);
  EXPECT_EQ(s.ballErratic, 1);
  EXPECT_EQ(s.flagMoving, 2);
  EXPECT_EQ(s.flagStepX, -2);
  EXPECT_EQ(s.flagStepY, 1);
  EXPECT_EQ(s.ballFrame, 3);
  EXPECT_EQ(s.shotIsDrive, 1);
  EXPECT_EQ(s.gopherTimer, 77);
  EXPECT_EQ(s.findState, 2);
  EXPECT_EQ(s.findFrameHeight, 170);
  EXPECT_EQ(s.golferCountdown, 150);
  EXPECT_EQ(s.flagX, 220);
  EXPECT_EQ(s.sandVisible, 0);
  EXPECT_EQ(s.catchState, 0);
  EXPECT_EQ(s.fishState, 0);
}

// Activate overwrites the badness, whatever it was, and then the two draws and golferY 482 show
// that a full reset ran.
TEST(Activate, SetsTheBadnessAndResets) {
  FakeHost host;
  Scene scene(host);
  scene.pudgettBadness = 7;
  scene.Activate();
  EXPECT_EQ(scene.pudgettBadness, 50);
  EXPECT_EQ(scene.State().golferY, 482);
  EXPECT_EQ(host.DrawRanges(), (std::vector<int32_t>{480, 150}));
}

// The first draw of every tick that does not restart is the periscope's.
constexpr int32_t kNoPeriscope = 9999;

TEST(Tick, CallOrderAndTheTipAtTheEnd) {
  SceneFixture f;
  f.host.tipDue = true;
  f.Script({kNoPeriscope});
  // The tip is drawn last, from a range of 1067, so 1066 is the highest number it can get. It
  // reaches the host unchanged.
  f.host.script.push_back(1066);  // the tip
  f.scene.tmrTickTimer();
  EXPECT_EQ(f.host.calls, (std::vector<std::string>{"restore", "draw", "show", "tip"}));
  EXPECT_EQ(f.host.tips, (std::vector<int16_t>{1066}));
  EXPECT_EQ(f.host.draws.back(), (std::pair<int32_t, int32_t>{1067, 1066}));
}

TEST(Tick, RestartMovesTheFreshGolferInTheSameTick) {
  SceneFixture f;
  f.s.sceneActive = 0;
  f.s.findKind = 2;
  // The restart is decided before the periscope draws, so the reset's two numbers must be queued
  // ahead of the periscope's.
  f.Script({100, 100, kNoPeriscope});
  f.scene.tmrTickTimer();
  EXPECT_EQ(f.host.calls, (std::vector<std::string>{"restore", "irisClose", "irisOpen", "draw", "show"}));
  EXPECT_EQ(f.host.golferSheets, (std::vector<int16_t>{1}));
  EXPECT_EQ(f.s.findKind, 0);
  EXPECT_EQ(f.s.golferX, 66);  // one step up-right from (60, 482)
  EXPECT_EQ(f.s.golferY, 476);
  EXPECT_EQ(f.s.sceneActive, -1);
}

struct RestartCase {
  const char* what;
  int16_t bagX, bagY, golferY, sceneActive;
  bool restarts;
};

// Three ways lead to a restart: the bag lies on the course and the golfer's y is past 480, the
// ball is holed (2) and he is past 480, or sceneActive is 0, wherever he stands. The rows at 480
// and 481 pin the edge, which itself does not count as off the course.
TEST(Tick, RestartTest) {
  const RestartCase cases[] = {
      {"bag on the course, golfer below", 300, 400, 481, -1, true},
      {"bag on the course, golfer at the edge", 300, 400, 480, -1, false},
      {"bag in his hands", -200, -200, 482, -1, false},
      {"bag below the picture", 300, 480, 481, -1, false},
      {"holed and walked off", -200, -200, 481, 2, true},
      {"holed, still on the course", -200, -200, 480, 2, false},
      {"hole over by an episode", -200, -200, 300, 0, true},
      {"screen ball keeps playing", -200, -200, 481, 1, false},
  };
  for (const auto& c : cases) {
    SceneFixture f;
    f.s.bagX = c.bagX;
    f.s.bagY = c.bagY;
    f.s.golferY = c.golferY;
    f.s.golferAction = actionBone;
    f.s.walkSpeed = 0;  // no handler moves him
    f.s.sceneActive = c.sceneActive;
    if (c.restarts) f.Script({0, 0});
    f.Script({kNoPeriscope});
    f.scene.tmrTickTimer();
    // The first call of a tick is "restore", so the second one tells the two paths apart:
    // "irisClose" after a restart, "draw" without one.
    const bool restarted = !f.host.calls.empty() && f.host.calls[1] == "irisClose";
    EXPECT_EQ(restarted, c.restarts) << c.what;
  }
}

TEST(Tick, PeriscopeStartsOnALowDrawAndNotWhileRunningOrPiping) {
  struct Case {
    int32_t draw;
    uint8_t active;
    int16_t action;
    int16_t frameBefore;
    int16_t xAfter;
  };
  // Draws 0 and 1 out of 10000 start the periscope, 2 does not. All rows begin at frame 3, where a
  // running periscope stands still, so the first row reaches -98 only if a start does not carry on
  // from the old frame.
  const Case cases[] = {
      {1, 0, actionBone, 3, -98},    // starts, and steps in the same tick
      {2, 0, actionBone, 3, -100},   // no start
      {0, 1, actionBone, 3, -100},   // already running at frame 3: it stands
      {1, 0, actionPipes, 3, -100},  // starts, but waits while he pipes
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "draw " << c.draw << ", active " << int{c.active} << ", action " << c.action);
    SceneFixture f;
    f.s.periscopeActive = c.active;
    f.s.periscopeFrame = c.frameBefore;
    f.s.golferAction = c.action;
    f.s.walkSpeed = 0;
    f.s.golferCountdown = 100;
    f.Script({c.draw});
    f.scene.tmrTickTimer();
    EXPECT_EQ(f.s.periscopeX, c.xAfter);
  }
}

TEST(Tick, SeaMonsterSwimsOffInStepsOfFour) {
  // The last step lands exactly on -200, and there the monster rests: -196 becomes -200, and -200
  // stays.
  const std::pair<int16_t, int16_t> cases[] = {{60, 56}, {-196, -200}, {-200, -200}};
  for (auto [before, after] : cases) {
    SCOPED_TRACE(testing::Message() << "from " << before);
    SceneFixture f;
    f.s.golferAction = actionBone;
    f.s.walkSpeed = 0;
    f.s.nessieX = before;
    f.Script({kNoPeriscope});
    f.scene.tmrTickTimer();
    EXPECT_EQ(f.s.nessieX, after);
  }
}

TEST(Tick, HandlersThatEndFallThroughToLaterOnes) {
  struct Case {
    const char* what;
    int16_t action, frame, loopEnd;
    void (*place)(SceneState&);  // the row's own positions and stages
    std::vector<int32_t> draws;  // after the periscope's
    int16_t actionAfter, frameAfter;
    std::vector<int32_t> drawRanges;
    // An empty optional means that the row makes no claim about this value, and the check is
    // skipped.
    std::optional<int16_t> golferYAfter;
    std::optional<std::vector<int16_t>> sheets;
  };
  // In the first row frame 17 and y 106 both come from direction 5: its cycle begins at (5 - 1) *
  // 4 = 16, and one step adds a frame and 6 pixels. The last row is the opposite case: the action
  // is already the shot, but the frame still stands at 10, so the order of the handlers inside the
  // tick matters.
  const Case cases[] = {
      {"picking up the bag ends: he walks in the same tick", actionPickUpBag, 0, 5,
       [](SceneState& s) {
         s.golferLoopFirst = 0;
         s.ballX = 400;
         s.ballY = 300;
         s.golferX = 100;
         s.golferY = 100;
       },
       {}, actionWalk, 17, {10000}, 106 /* four steps down first */, std::nullopt},
      {"taking the item ends: he addresses the ball in the same tick", actionTakeItem, 0, 4,
       [](SceneState& s) { s.golferLoopFirst = 0; }, {6, 5, 0}, actionAddress, 1, {10000, 10, 10, 10},
       std::nullopt, std::nullopt},
      {"the ball comes out of the water: he addresses it in the same tick", actionFish, 12, 15,
       [](SceneState& s) {
         s.fishState = 4;
         s.catchState = 1;
         s.catchFrame = 0;
         s.golferX = 175;
         s.golferY = 186;
       },
       {95, 9, 0}, actionAddress, 1, {10000, 100, 10, 10}, std::nullopt, std::nullopt},
      {"addressing turns into the shot: the shot waits for the next tick", actionAddress, 7, 14,
       [](SceneState& s) {
         s.golferLoopFirst = 0;
         s.stuffFrame = 0;
         s.shotIsDrive = 1;
         s.golferX = 300;
       },
       {0, 0}, actionShot, 10, {10000, 10, 10}, std::nullopt, std::vector<int16_t>{3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SceneFixture f;
    f.s.golferAction = c.action;
    f.s.walkSpeed = 0;
    f.s.golferFrame = c.frame;
    f.s.golferLoopEnd = c.loopEnd;
    // The row's own setup runs after the shared fields are set, so it can add to them or override
    // them.
    c.place(f.s);
    f.Script({kNoPeriscope});
    f.host.script.insert(f.host.script.end(), c.draws.begin(), c.draws.end());
    f.scene.tmrTickTimer();
    EXPECT_EQ(f.s.golferAction, c.actionAfter);
    EXPECT_EQ(f.s.golferFrame, c.frameAfter);
    EXPECT_EQ(f.host.DrawRanges(), c.drawRanges);
    if (c.golferYAfter) {
      EXPECT_EQ(f.s.golferY, *c.golferYAfter);
    }
    if (c.sheets) {
      EXPECT_EQ(f.host.golferSheets, *c.sheets);
    }
  }
}

// The periscope's range of 10000 is the sole draw here, which shows that no handler asked for a
// number either.
TEST(Tick, BoneStateRunsNoHandler) {
  SceneFixture f;
  f.s.golferAction = actionBone;
  f.s.walkSpeed = 0;
  f.s.golferFrame = 2;
  f.s.golferX = 300;
  f.s.golferY = 300;
  f.Script({kNoPeriscope});
  f.scene.tmrTickTimer();
  EXPECT_EQ(f.s.golferFrame, 2);
  EXPECT_EQ(f.s.golferX, 300);
  EXPECT_EQ(f.host.DrawRanges(), (std::vector<int32_t>{10000}));
}

TEST(Tick, ShotWaitsWhileTheBallMovesOrTheAlligatorComes) {
  struct Case {
    float speed;
    int16_t gatorState;
    bool shoots;
  };
  // Gator state 4 lets the shot go on like state 0, while state 3 holds it. Any ball speed above
  // zero, here 0.5, holds it too.
  const Case cases[] = {{0, 0, true}, {0, 4, true}, {0, 3, false}, {0.5f, 0, false}};
  for (const auto& c : cases) {
    SceneFixture f;
    f.s.golferAction = actionShot;
    f.s.walkSpeed = 0;
    f.s.shotIsDrive = 0;
    f.s.golferFrame = 2;  // a plain putting frame: one step on, no draw
    f.s.golferLoopFirst = 0;
    f.s.golferLoopEnd = 4;
    f.s.ballSpeed = c.speed;
    f.s.gatorState = c.gatorState;
    f.s.gatorX = -48;
    f.s.ballX = 400;
    f.s.ballY = 400;
    f.Script({kNoPeriscope});
    f.scene.tmrTickTimer();
    EXPECT_EQ(f.s.golferFrame, c.shoots ? 3 : 2) << c.speed << " " << c.gatorState;
  }
}

// The cue is played before the swing changes anything, so a cue that throws leaves frame and divot
// as they were, and the tick gets no further than "restore". The scene must stay usable: the same
// frame is tried again on the next tick.
TEST(Tick, AnExceptionEndsTheTickWhereItStands) {
  SceneFixture f;
  f.host.failingCue = "SWISH";
  f.s.golferAction = actionShot;
  f.s.walkSpeed = 0;
  f.s.shotIsDrive = 1;
  f.s.golferFrame = 3;
  f.s.golferLoopFirst = 0;
  f.s.golferLoopEnd = 9;
  f.s.divotX = 100;
  f.s.ballX = 400;
  f.s.ballY = 400;
  f.Script({kNoPeriscope});
  EXPECT_THROW(f.scene.tmrTickTimer(), std::runtime_error);
  EXPECT_EQ(f.host.calls, (std::vector<std::string>{"restore"}));
  EXPECT_EQ(f.s.golferFrame, 3);  // the swing did not move on
  EXPECT_EQ(f.s.divotX, 100);     // nor was the divot parked
  // The next tick starts again from the top.
  f.host.failingCue.clear();
  // The failed tick has used up its periscope number, so this one needs its own.
  f.Script({kNoPeriscope});
  f.scene.tmrTickTimer();
  EXPECT_EQ(f.s.golferFrame, 4);
  EXPECT_EQ(f.s.divotX, -200);
}

}  // namespace
}  // namespace lw::test
