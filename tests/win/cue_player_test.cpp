// The cue player's rules on a message-only window: with no sound device
// (as under Wine on CI) one error and then silence; every cue notifies once,
// after its length, heard or not; a cue cut off never notifies.
#include "win/cue_player.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/errors.h"

namespace lw::win {
namespace {

constexpr UINT_PTR kTimer = 7;

struct Ends {
  CuePlayer* player = nullptr;
  std::vector<ULONGLONG> at;  // when each notification came
};
Ends* ends = nullptr;

LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (ends && ends->player) {
    if ((msg == WM_TIMER && ends->player->TimerFired(wp)) || (msg == MM_WOM_DONE && ends->player->WaveDone(lp)))
      ends->at.push_back(GetTickCount64());
  }
  return DefWindowProcW(hwnd, msg, wp, lp);
}

void Pump(ULONGLONG ms) {
  const ULONGLONG until = GetTickCount64() + ms;
  while (GetTickCount64() < until) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
  }
}

class CuePlayerTest : public ::testing::Test {
protected:
  void SetUp() override {
    WNDCLASSW wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"CueTest";
    RegisterClassW(&wc);
    window_ = CreateWindowExW(0, L"CueTest", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    ASSERT_TRUE(window_);
    ends = &ends_;
  }
  void TearDown() override {
    ends_.player = nullptr;
    ends = nullptr;
    DestroyWindow(window_);
  }
  HWND window_ = nullptr;
  Ends ends_;
};

// The cues lie beside the test binary: c:\parvista\ is the program's folder.
TEST_F(CuePlayerTest, EachCueEndsOnceAfterItsLengthHeardOrNot) {
  const struct {
    bool audible;
    const char* cue;
    ULONGLONG lengthMs;
  } cases[] = {{false, "PLOP", 300}, {true, "BONK", 300}, {true, "PLOP", 300}};
  CuePlayer player(window_, kTimer, "c:\\parvista\\", true);
  CuePlayer muted(window_, kTimer, "c:\\parvista\\", false);
  const bool noDevice = waveOutGetNumDevs() == 0;
  // The script that starts a sound server for this run says so.
  if (std::getenv("LINKWISE_EXPECT_SOUND_DEVICE")) {
    ASSERT_FALSE(noDevice) << "no wave output device";
  }
  int errors = 0;
  for (const auto& c : cases) {
    CuePlayer& p = c.audible ? player : muted;
    ends_.player = &p;
    ends_.at.clear();
    const ULONGLONG start = GetTickCount64();
    try {
      p.PlayCue(c.cue);
    } catch (const EMCIDeviceError& e) {
      ++errors;
      EXPECT_NE(std::string(e.what()).find("no sound device"), std::string::npos) << e.what();
    }
    Pump(c.lengthMs + 700);
    ASSERT_EQ(ends_.at.size(), 1u) << c.cue << (c.audible ? " audible" : " muted");
    EXPECT_GE(ends_.at[0] - start + 20, c.lengthMs) << c.cue << ": ended before its length";
    p.Close();
  }
  // Without a device only the first audible cue says so.
  EXPECT_EQ(errors, noDevice ? 1 : 0);
}

TEST_F(CuePlayerTest, ACueCutOffByAnotherNeverNotifies) {
  CuePlayer player(window_, kTimer, "c:\\parvista\\", true);
  ends_.player = &player;
  try {
    player.PlayCue("PIPE");  // 10.9 s
  } catch (const EMCIDeviceError&) {
  }
  Pump(200);
  player.PlayCue("PLOP");
  Pump(1200);
  EXPECT_EQ(ends_.at.size(), 1u) << "PLOP ends, the cut PIPE does not";
  player.Close();
  Pump(100);
}

}  // namespace
}  // namespace lw::win
