// The saver's run as a shell sees it: the activation's window steps in their
// order before the scene's, a title that ends the saver leaving the rest
// undone, and a notification recorded in the tick it came before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bitmap_resources.h"
#include "platform/io/dospath.h"
#include "saver/saver_run.h"

namespace lw {
namespace {

class RecordingShell : public SaverShell {
public:
  std::vector<std::string> calls;
  bool titleEnds = false;
  int64_t now = 0;

  void Maximize() override { calls.push_back("maximize"); }
  void HideCursor() override { calls.push_back("hide cursor"); }
  bool ShowTitleScreen(int seconds) override {
    calls.push_back("title " + std::to_string(seconds));
    return !titleEnds;
  }
  void ShowCourse() override { calls.push_back("course"); }
  void LayOut() override { calls.push_back("layout"); }
  void ShowPicture(const gfx::Bitmap&, bool irisStep) override { calls.push_back(irisStep ? "iris step" : "frame"); }
  void PlayCue(std::string_view name) override { calls.push_back("cue " + std::string(name)); }
  void ShowTipTitle(const std::vector<std::string>&) override { calls.push_back("tip title"); }
  void ShowTipText(const std::string&) override { calls.push_back("tip text"); }
  int64_t NowMs() override { return now; }
};

class SaverRunTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { res::RegisterBitmaps(); }
  Settings WithTips() {
    Settings s;
    s.tipPath = ProgramDataDir().string() + "/";
    return s;
  }
  RecordingShell shell;
  RandomSource rng;
};

TEST_F(SaverRunTest, WindowStepsComeFirstThenTheTipAndTheScene) {
  SaverRun run(shell, rng);
  run.Activate(WithTips(), 7u);
  const std::vector<std::string> want{"maximize", "hide cursor", "title 6", "course", "layout", "tip title", "tip text"};
  EXPECT_EQ(shell.calls, want);
  EXPECT_TRUE(run.SpritesAlive());
  EXPECT_EQ(run.GetScene().pudgettBadness, 50);
  shell.calls.clear();
  run.Tick();
  EXPECT_EQ(shell.calls, std::vector<std::string>{"frame"}) << "one tick shows one frame";
}

TEST_F(SaverRunTest, ASaverEndedDuringTheTitleDoesNoMore) {
  shell.titleEnds = true;
  SaverRun run(shell, rng);
  run.Activate(WithTips(), 7u);
  EXPECT_EQ(shell.calls.back(), "title 6");
  EXPECT_FALSE(run.SpritesAlive());
  run.Tick();
  run.Notify();
  EXPECT_EQ(run.TickNumber(), 0) << "no tick without sprites";
}

TEST_F(SaverRunTest, ANotificationIsRecordedInTheTickItCameBefore) {
  SaverRun run(shell, rng, {true, false});
  run.Activate(Settings{}, 7u);
  run.Tick();
  EXPECT_TRUE(run.Host().Events().empty());
  run.Notify();
  run.Tick();
  ASSERT_FALSE(run.Host().Events().empty());
  EXPECT_EQ(run.Host().Events().front(), "{\"notify\":1}");
  EXPECT_NE(run.CurrentTickLine().find("\"n\":2,\"events\":[{\"notify\":1}"), std::string::npos);
  run.Tick();
  EXPECT_EQ(run.CurrentTickLine().find("notify"), std::string::npos) << "only once";
}

}  // namespace
}  // namespace lw
