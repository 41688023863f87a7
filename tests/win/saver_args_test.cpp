// How the command line is read: the window handles (decimal or 0x hex,
// after a colon or as the next parameter), blanks and quotes. Which mode each
// command line gives is checked through the real program under Wine.
#include "win/saver_args.h"

#include <gtest/gtest.h>

namespace lw::win {
namespace {

TEST(SaverArgs, ReadsTheWindowHandles) {
  const struct {
    const wchar_t* args;
    RunMode mode;
    uintptr_t window;
    bool foreground;
  } cases[] = {
      {L"  /s  ", RunMode::Saver, 0, false},
      {L"\"/S\" 12", RunMode::Saver, 0, false},
      {L"/\u017f", RunMode::Dialog, 0, false},  // a long s: only a to z change case
      {L"/c:1234", RunMode::Dialog, 1234, false},
      {L"/C:0x1A", RunMode::Dialog, 0x1A, false},
      {L"/c:", RunMode::Dialog, 0, true},
      {L"/c:12ab", RunMode::Dialog, 0, true},  // no handle: as /c
      {L"/c 1234", RunMode::Dialog, 0, true},  // the owner comes after a colon only
      {L"/p 4567", RunMode::Preview, 4567, false},
      {L"/P\t 99 more", RunMode::Preview, 99, false},
      {L"/p:0x10", RunMode::Preview, 16, false},
      {L"/p", RunMode::Dialog, 0, false},  // no window to show in
      {L"/p 0", RunMode::Dialog, 0, false},
      {L"/p x12", RunMode::Dialog, 0, false},
      {L"/p: 12", RunMode::Dialog, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.args)));
    const SaverArgs a = ParseSaverArgs(c.args);
    EXPECT_EQ(a.mode, c.mode);
    EXPECT_EQ(a.window, c.window);
    EXPECT_EQ(a.ownerIsForeground, c.foreground);
  }
}

}  // namespace
}  // namespace lw::win
