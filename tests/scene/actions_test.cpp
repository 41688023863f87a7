// The golfer's action states: putting frames, the item in his hand, the
// explosion, picking up the bag, sighting, dancing and stomping.
#include <gtest/gtest.h>

#include "fake_host.h"

namespace lw::test {
namespace {

// A standing golfer with the cup at its home (258, 359).
void Standing(SceneState& s, int16_t action) {
  // Leaves golferFrame and golferLoopEnd to the caller, which must set them before a step that
  // uses them. The position (300, 250) is the base of the offsets expected below: a bag at (305,
  // 295) lies 5 right and 45 down.
  s.golferAction = action;
  s.walkSpeed = 0;
  s.walkDirection = -1;
  s.golferX = 300;
  s.golferY = 250;
  s.golferLoopFirst = 0;
}

// The frame range depends on where he stands to the cup, a across and b down. With the cup at
// (258, 359) the zero point is 258 - 43 = 215 and 359 - 102 = 257, so a = -30, b = 0 puts him at
// (185, 257) and gives frames 0 to 4.
TEST(ChoosePuttFrames, RangeFollowsTheCup) {
  struct Case {
    int a, b;
    int16_t first, end;
    // How far choosing the frames also moves him. For a = -20, b = -50 he goes from (195, 307) to
    // (187, 311), so calling the method again would start from another place.
    int shiftX, shiftY;
  };
  const Case cases[] = {
      {-30, 0, 0, 4, 0, 0},     {-10, 100, 10, 11, 0, 0}, {0, 0, 0, 4, 0, 0},       {30, 40, 20, 22, 0, 0},
      {-20, -50, 14, 16, -8, 4}, {-10, -50, 10, 11, -8, 4}, {30, -40, 23, 25, 0, 0}, {30, 10, 5, 9, 0, 0},
      {-20, 30, 17, 19, 0, 0},  {5, 100, 10, 11, 0, 0},   {10, 30, 20, 22, 0, 0},   {1, -4, 10, 11, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "a=" << c.a << " b=" << c.b);
    SceneFixture f;
    // a = golferX - (cupX - 43), b = (cupY - 102) - golferY
    f.s.golferX = static_cast<int16_t>(215 + c.a);
    f.s.golferY = static_cast<int16_t>(257 - c.b);
    f.scene.ChoosePuttFrames();
    EXPECT_EQ(f.s.golferLoopFirst, c.first);
    // The current frame must jump to the start of the new range, or a frame left from the old
    // sheet would be drawn.
    EXPECT_EQ(f.s.golferFrame, c.first);
    EXPECT_EQ(f.s.golferLoopEnd, c.end);
    EXPECT_EQ(f.s.golferX, 215 + c.a + c.shiftX);
    EXPECT_EQ(f.s.golferY, 257 - c.b + c.shiftY);
  }
}

// A putt starts from the address once the play draw allows it. A third draw may then put sighting
// first, but just for the ranges 0 to 4 and 5 to 9: a draw of 2 sights and 3 plays. Sighting has
// its own frames on sheet 7, while the putt uses sheet 2.
TEST(StepAddress, PlaysAPuttOrSightsItFirst) {
  struct Case {
    int a;
    int32_t sightDraw;  // -1: no sighting draw expected
    int16_t action, first, end, sheet;
  };
  const Case cases[] = {
      {-30, 2, actionSight, 3, 5, 7},  // range 0..4 sights on 3..5
      {-30, 3, actionShot, 0, 4, 2},
      {30, 2, actionSight, 0, 2, 7},  // range 5..9 sights on 0..2
      {-20, -1, actionShot, 17, 19, 2},  // other ranges never sight
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "a=" << c.a << " sighting draw " << c.sightDraw);
    SceneFixture f;
    Standing(f.s, actionAddress);
    f.s.shotIsDrive = 0;
    f.s.golferX = static_cast<int16_t>(215 + c.a);
    f.s.golferY = c.a == -20 ? 227 : 257;  // b = 30 for the last
    f.s.golferFrame = 8;
    f.s.golferLoopFirst = 0;
    f.s.golferLoopEnd = 14;
    f.s.stuffFrame = 0;
    f.Script({0, 0});  // no step on; play
    if (c.sightDraw >= 0) f.host.script.push_back(c.sightDraw);
    f.scene.StepAddress();
    EXPECT_EQ(f.s.golferAction, c.action);
    EXPECT_EQ(f.s.golferLoopFirst, c.first);
    EXPECT_EQ(f.s.golferLoopEnd, c.end);
    EXPECT_EQ(f.host.golferSheets, (std::vector<int16_t>{c.sheet}));
    // -200 is off the scene: the item leaves his hand when the address ends, by either way.
    EXPECT_EQ(f.s.stuffY, -200);
    // A draw left over would mean a choice was skipped, and the random sequence would differ from
    // then on.
    EXPECT_TRUE(f.host.script.empty());
  }
}

// The dividing line is again 215, the cup's x less 43. At 215 he plays frames 0 to 9, and one
// pixel further right 10 to 19. No sighting draw is scripted, as a drive goes straight to the
// shot.
TEST(StepAddress, DriveFramesFaceTheCup) {
  const std::pair<int16_t, int16_t> cases[] = {{216, 10}, {215, 0}};
  for (auto [x, first] : cases) {
    SCOPED_TRACE(testing::Message() << "golferX " << x);
    SceneFixture f;
    Standing(f.s, actionAddress);
    f.s.shotIsDrive = 1;
    f.s.golferX = x;
    f.s.golferFrame = 10;
    f.s.golferLoopEnd = 14;
    f.s.stuffFrame = 0;
    f.Script({0, 3});
    f.scene.StepAddress();
    EXPECT_EQ(f.s.golferAction, actionShot);
    EXPECT_EQ(f.s.golferLoopFirst, first);
    EXPECT_EQ(f.s.golferLoopEnd, first + 9);
    EXPECT_EQ(f.host.golferSheets, (std::vector<int16_t>{3}));
  }
}

// The item is placed from his position and the frame he is in: low at frame 1, 18 below his y, and
// raised from frame 2, 13 above it. An exploding item sits 3 pixels further right at frame 1, at
// -17 instead of -20.
TEST(StepAddress, ItemInHandFollowsTheFrame) {
  struct Case {
    int16_t frame, stuffFrame;
    int dx, dy;
  };
  // Frames 1..5 draw no play; item 0 keeps the frame off 7..11.
  const Case cases[] = {
      {1, 2, -20, 18}, {2, 2, -22, -13}, {5, 3, -22, -13}, {1, 11, -17, 18},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "frame " << c.frame << ", item " << c.stuffFrame);
    SceneFixture f;
    Standing(f.s, actionAddress);
    f.s.golferFrame = c.frame;
    f.s.golferLoopEnd = 14;
    f.s.stuffFrame = c.stuffFrame;
    f.Script({0});
    if (c.stuffFrame == 11) f.host.script.push_back(5);  // no going back at 12
    f.scene.StepAddress();
    EXPECT_EQ(f.s.stuffX, 300 + c.dx);
    EXPECT_EQ(f.s.stuffY, 250 + c.dy);
  }
}

// The frames run down from 4. A draw of 5 holds the frame and 6 steps on, and the item is placed
// by the frame after the step: from 2 with a draw of 9 he is at 1, so the item is at (-20, 18).
TEST(StepTakeItem, FramesRunBackAndHandOverAtMinusOne) {
  struct Case {
    int16_t frame;
    int32_t draw;
    int16_t frameAfter;
    int dx, dy;  // where the item is, none at -1
  };
  const Case cases[] = {
      {4, 5, 4, -22, -13}, {4, 6, 3, -22, -13}, {2, 9, 1, -20, 18}, {1, 6, 0, -20, 2}, {0, 5, 0, -20, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "frame " << c.frame << ", draw " << c.draw);
    SceneFixture f;
    Standing(f.s, actionTakeItem);
    f.s.golferFrame = c.frame;
    f.s.golferLoopFirst = 0;
    f.s.golferLoopEnd = 4;
    f.Script({c.draw});
    f.scene.StepTakeItem();
    EXPECT_EQ(f.s.golferFrame, c.frameAfter);
    EXPECT_EQ(f.s.stuffX, 300 + c.dx);
    EXPECT_EQ(f.s.stuffY, 250 + c.dy);
    EXPECT_EQ(f.s.golferAction, actionTakeItem);
  }
  SceneFixture f;
  Standing(f.s, actionTakeItem);
  f.s.golferFrame = 0;
  f.s.golferLoopEnd = 4;
  // A marker that shows whether placement ran. Passing below frame 0 must skip it, as no offset
  // belongs to frame -1.
  f.s.stuffX = 123;
  f.Script({6});
  f.scene.StepTakeItem();
  EXPECT_EQ(f.s.golferAction, actionAddress);
  EXPECT_EQ(f.s.golferFrame, 0);
  EXPECT_EQ(f.s.golferLoopEnd, 14);
  EXPECT_EQ(f.s.stuffX, 123);  // no placement at frame -1
  EXPECT_EQ(f.s.stuffY, -200);
  EXPECT_EQ(f.host.golferSheets, (std::vector<int16_t>{5}));
}

// Frame 0 is where the item changes. A first draw of 3 gives the club, item 0; with 2 or 0 a
// second draw names the item, so {2, 7, 0} gives item 7. The closing 0 means no step on, as
// elsewhere, so frame 1 is reached without it.
TEST(StepAddress, NewItemAtFrameZero) {
  struct Case {
    std::vector<int32_t> script;
    int16_t item;
  };
  const Case cases[] = {{{3, 0}, 0}, {{2, 7, 0}, 7}, {{0, 10, 0}, 10}, {{2, 0, 0}, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "draws " << testing::PrintToString(c.script));
    SceneFixture f;
    Standing(f.s, actionAddress);
    f.s.golferFrame = 0;
    f.s.golferLoopEnd = 14;
    f.s.stuffFrame = 5;
    f.host.script.assign(c.script.begin(), c.script.end());
    f.scene.StepAddress();
    // Item 10 starts exploding at once.
    EXPECT_EQ(f.s.stuffFrame, c.item == 10 ? 11 : c.item);
    EXPECT_EQ(f.s.golferFrame, 1);
    EXPECT_TRUE(f.host.script.empty());
  }
}

// The first draw steps on at 7 and holds at 6. Frames reached by a step can send him back on a
// draw of 1, and the frame he lands on may have its own draw. From 11 with {7, 1, 9, 0} he goes to
// 12, back to 9, declines a second rewind on 9, and the 0 that would play is refused because of
// item 2.
TEST(StepAddress, FidgetsWithRewinds) {
  struct Case {
    int16_t frame, stuffFrame;
    std::vector<int32_t> script;
    int16_t frameAfter;
  };
  const Case cases[] = {
      {13, 2, {7, 1, 5}, 12},    // at the end: back two
      {13, 2, {7, 2}, 0},        // or round to 0
      {11, 2, {7, 1, 9, 0}, 9},  // 12 back three with an item other than the club
      {11, 2, {7, 2}, 12},
      {11, 0, {7, 1}, 12},       // the club: no going back, and no play at 12
      {8, 2, {7, 1, 9}, 7},      // 9 back two, then no play with item 2
      {8, 2, {6, 9}, 8},         // no step on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "frame " << c.frame << ", item " << c.stuffFrame << ", draws "
                                    << testing::PrintToString(c.script));
    SceneFixture f;
    Standing(f.s, actionAddress);
    f.s.golferFrame = c.frame;
    f.s.golferLoopEnd = 14;
    f.s.stuffFrame = c.stuffFrame;
    f.host.script.assign(c.script.begin(), c.script.end());
    // Makes the host strict about the script, so the draws a case lists have to be exactly the
    // ones taken.
    f.host.strict = true;
    f.scene.StepAddress();
    EXPECT_EQ(f.s.golferFrame, c.frameAfter);
    EXPECT_TRUE(f.host.script.empty());
    EXPECT_EQ(f.s.golferAction, actionAddress);
  }
}

// Item 1 turns the address into piping, but not before frame 7. At 7 the play draw comes first and
// would allow a shot; the item refuses it. Piping then starts with a countdown of 200 on sheet 8
// and the item moved off the scene.
TEST(StepAddress, PipesOnceTheFramePassesSix) {
  const std::pair<int16_t, bool> cases[] = {{6, false}, {7, true}};
  for (auto [frameBefore, pipes] : cases) {
    SCOPED_TRACE(testing::Message() << "frame " << frameBefore);
    SceneFixture f;
    Standing(f.s, actionAddress);
    f.s.golferFrame = frameBefore;
    f.s.golferLoopEnd = 14;
    f.s.stuffFrame = 1;
    f.Script({0});
    if (frameBefore == 7) f.host.script.push_back(0);  // the play draw, refused by the item
    f.scene.StepAddress();
    EXPECT_EQ(f.s.golferAction == actionPipes, pipes);
    if (!pipes) continue;
    EXPECT_EQ(f.s.golferCountdown, 200);
    EXPECT_EQ(f.s.stuffX, -200);
    EXPECT_EQ(f.s.golferFrame, 0);
    EXPECT_EQ(f.s.golferLoopEnd, 1);
    EXPECT_EQ(f.host.golferSheets, (std::vector<int16_t>{8}));
  }
}

// The item number counts the explosion on from 10 to 15 and then returns to the club, 0. One fall
// back from 13 to 11 is scripted in the third step, and the cue must wait for the fifth, when 13
// is reached and kept. With sound off the frames are the same.
TEST(StepAddress, ExplosionPlaysKaboomOnceAndLeavesTheClub) {
  for (int16_t sound : {1, 0}) {
    SCOPED_TRACE(testing::Message() << "soundFlag " << sound);
    SceneFixture f;
    f.scene.soundFlag = sound;
    Standing(f.s, actionAddress);
    f.s.golferFrame = 1;
    f.s.golferLoopEnd = 14;
    f.s.stuffFrame = 10;
    // Each step: no frame step; at 13 a draw decides whether it goes back to 11.
    const std::vector<std::vector<int32_t>> steps = {{0}, {0}, {0, 0}, {0}, {0, 9}, {0}, {0}, {0}};
    const int16_t items[] = {11, 12, 11, 12, 13, 14, 15, 0};
    for (std::size_t i = 0; i < steps.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "step " << i);
      f.host.script.assign(steps[i].begin(), steps[i].end());
      f.scene.StepAddress();
      EXPECT_EQ(f.s.stuffFrame, items[i]);
      EXPECT_EQ(f.host.cues.size(), sound == 1 && i >= 4 ? 1u : 0u);
    }
    EXPECT_EQ(f.s.golferFrame, 1);
    if (sound == 1) {
      EXPECT_EQ(f.host.cues, (std::vector<std::string>{"KABOOM"}));
    }
  }
}

// While the item explodes, the wrap at the loop's end is suspended, so the frame climbs to 15
// although the loop ends at 14. Code that reads golferFrame in this state must not take
// golferLoopEnd as its upper limit.
TEST(StepAddress, ExplosionRunsPastTheLastFrame) {
  SceneFixture f;
  Standing(f.s, actionAddress);
  f.s.golferFrame = 13;
  f.s.golferLoopEnd = 14;
  f.s.stuffFrame = 11;
  f.Script({7, 5});
  f.scene.StepAddress();
  EXPECT_EQ(f.s.golferFrame, 14);  // not wrapped to 0
  f.Script({7});
  f.scene.StepAddress();
  EXPECT_EQ(f.s.golferFrame, 15);
}

TEST(StepPickUpBag, BagGoesFirstThenHeWalksToTheBall) {
  struct Case {
    float ballX, ballY;
    int16_t fishState;
    int16_t targetX, targetY;
  };
  const Case cases[] = {
      {300.5f, 400.5f, 0, 274, 312},  // halves go to even
      {301.5f, 401.5f, 0, 276, 314},
      {-250, 230, 1, 275, 180},  // to the bank of the water
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "ball at " << c.ballX << ", " << c.ballY);
    SceneFixture f;
    Standing(f.s, actionPickUpBag);
    f.s.golferLoopFirst = 0;
    f.s.golferLoopEnd = 5;
    f.s.golferFrame = 5;
    f.s.bagX = 305;
    f.s.bagY = 295;
    f.s.ballX = c.ballX;
    f.s.ballY = c.ballY;
    f.s.fishState = c.fishState;
    f.scene.StepPickUpBag();
    EXPECT_EQ(f.s.bagX, -200);
    EXPECT_EQ(f.s.golferFrame, 4);
    for (int i = 0; i < 4; ++i) f.scene.StepPickUpBag();
    EXPECT_EQ(f.s.golferFrame, 0);
    EXPECT_EQ(f.s.golferAction, actionPickUpBag);
    f.scene.StepPickUpBag();
    EXPECT_EQ(f.s.golferAction, actionWalk);
    EXPECT_EQ(f.s.walkDirection, 5);
    EXPECT_EQ(f.s.walkSpeed, 6);
    EXPECT_EQ(f.s.golferFrame, 16);
    EXPECT_EQ(f.s.golferLoopEnd, 20);
    EXPECT_EQ(f.s.walkTargetX, c.targetX);
    EXPECT_EQ(f.s.walkTargetY, c.targetY);
    EXPECT_EQ(f.host.golferSheets, (std::vector<int16_t>{1}));
  }
}

// The step that would end the picking up is held back while the alligator, in state 3, shows frame
// 0 or 1. From frame 2 he may walk.
TEST(StepPickUpBag, WaitsForTheAlligator) {
  const std::pair<int16_t, bool> cases[] = {{0, false}, {1, false}, {2, true}};
  for (auto [gatorFrame, walks] : cases) {
    SCOPED_TRACE(testing::Message() << "gatorFrame " << gatorFrame);
    SceneFixture f;
    Standing(f.s, actionPickUpBag);
    f.s.golferFrame = 0;
    f.s.golferLoopEnd = 5;
    f.s.gatorState = 3;
    f.s.gatorFrame = gatorFrame;
    f.scene.StepPickUpBag();
    EXPECT_EQ(f.s.golferAction == actionWalk, walks);
  }
}

// The countdown of 80 covers the last step too: 79 steps keep him dancing between frames 0 and 1,
// and the 80th hands over to picking up the bag on sheet 4.
TEST(StepDance, EndsAtTheEightiethTick) {
  SceneFixture f;
  Standing(f.s, actionDance);
  f.s.golferFrame = 0;
  f.s.golferLoopFirst = 0;
  f.s.golferLoopEnd = 1;
  f.s.golferCountdown = 80;
  for (int i = 1; i < 80; ++i) {
    f.scene.StepDance();
    ASSERT_EQ(f.s.golferAction, actionDance) << i;
    ASSERT_EQ(f.s.golferFrame, i % 2) << i;
  }
  f.scene.StepDance();
  EXPECT_EQ(f.s.golferAction, actionPickUpBag);
  EXPECT_EQ(f.host.golferSheets, (std::vector<int16_t>{4}));
}

// A draw of 19 steps on and 20 holds. Reaching frame 5 asks for a second draw, where 9 putts and
// 10 waits; stepping past 5 wraps to 3 without one. The putt frames are chosen afresh from his
// position, here a = -30, b = 0, so the shot opens at frame 0.
TEST(StepSight, PlaysThePuttFromTheLastSightingFrame) {
  struct Case {
    int16_t frame;
    std::vector<int32_t> script;
    int16_t action, frameAfter;
  };
  const Case cases[] = {
      {4, {19, 9}, actionShot, 0},    // to 5, then the putt frames 0..4
      {4, {19, 10}, actionSight, 5},  // to 5, no putt yet
      {4, {20}, actionSight, 4},      // stays
      {5, {19}, actionSight, 3},      // past the end wraps
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "frame " << c.frame << ", draws " << testing::PrintToString(c.script));
    SceneFixture f;
    Standing(f.s, actionSight);
    f.s.golferX = 185;  // a = -30, b = 0
    f.s.golferY = 257;
    f.s.golferFrame = c.frame;
    f.s.golferLoopFirst = 3;
    f.s.golferLoopEnd = 5;
    f.host.script.assign(c.script.begin(), c.script.end());
    f.scene.StepSight();
    EXPECT_EQ(f.s.golferAction, c.action);
    EXPECT_EQ(f.s.golferFrame, c.frameAfter);
    EXPECT_TRUE(f.host.script.empty());
  }
}

// Draws start at the last frame: 50 holds him there and 51 lets him go. He leaves at frame 5, the
// frame from which picking up the bag runs down. ballNearCup is cleared by the first step already,
// so it cannot set off another stomp.
TEST(StepStomp, StompsThenPicksUpTheBag) {
  struct Case {
    int16_t frame;
    std::vector<int32_t> script;
    int16_t action, frameAfter;
  };
  const Case cases[] = {
      {0, {}, actionStomp, 1},
      {4, {50}, actionStomp, 4},  // held at the last frame
      {4, {51}, actionPickUpBag, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "frame " << c.frame << ", draws " << testing::PrintToString(c.script));
    SceneFixture f;
    Standing(f.s, actionStomp);
    f.s.golferFrame = c.frame;
    f.s.golferLoopFirst = 0;
    f.s.golferLoopEnd = 4;
    f.s.ballNearCup = 1;
    f.host.script.assign(c.script.begin(), c.script.end());
    f.scene.StepStomp();
    EXPECT_EQ(f.s.golferAction, c.action);
    EXPECT_EQ(f.s.golferFrame, c.frameAfter);
    EXPECT_EQ(f.s.ballNearCup, 0);
    EXPECT_EQ(f.host.draws.size(), c.script.size());
  }
}

// The bag lands in the fifth step, 5 right and 45 down from him. The sixth ends the state, and
// fishState decides the way out: 0 takes an item, starting at its last frame 4 because that state
// runs backwards, while 2 moves him to (200, 256) to fish and raises fishState to 3.
TEST(StepDropBag, BagLandsThenTakeItemOrFishing) {
  for (int16_t fish : {0, 2}) {
    SCOPED_TRACE(testing::Message() << "fishState " << fish);
    SceneFixture f;
    Standing(f.s, actionDropBag);
    f.s.golferFrame = 0;
    f.s.golferLoopFirst = 0;
    f.s.golferLoopEnd = 6;
    f.s.fishState = fish;
    for (int i = 0; i < 4; ++i) f.scene.StepDropBag();
    EXPECT_EQ(f.s.bagX, -200);
    f.scene.StepDropBag();
    EXPECT_EQ(f.s.bagX, 305);
    EXPECT_EQ(f.s.bagY, 295);
    f.scene.StepDropBag();
    if (fish == 0) {
      EXPECT_EQ(f.s.golferAction, actionTakeItem);
      EXPECT_EQ(f.s.golferFrame, 4);
      EXPECT_EQ(f.s.stuffX, 304);
      EXPECT_EQ(f.s.stuffY, 255);
      EXPECT_EQ(f.host.golferSheets, (std::vector<int16_t>{5}));
    } else {
      EXPECT_EQ(f.s.golferAction, actionFish);
      EXPECT_EQ(f.s.golferX, 200);
      EXPECT_EQ(f.s.golferY, 256);
      EXPECT_EQ(f.s.golferLoopEnd, 15);
      EXPECT_EQ(f.s.fishState, 3);
      EXPECT_EQ(f.host.golferSheets, (std::vector<int16_t>{10}));
    }
  }
}

}  // namespace
}  // namespace lw::test
