#include "win/saver_args.h"

#include <gtest/gtest.h>

namespace lw::win {
namespace {

TEST(SaverArgs, ReadsTheScreenSaverCommandLine) {
  const struct {
    const wchar_t* args;
    RunMode mode;
    uintptr_t window;
  } cases[] = {
      {L"/s", RunMode::Saver, 0},          {L"/S", RunMode::Saver, 0},
      {L"-s", RunMode::Saver, 0},          {L"  /s  ", RunMode::Saver, 0},
      {L"/c", RunMode::Dialog, 0},         {L"/c:1234", RunMode::Dialog, 1234},
      {L"/C:0x1A", RunMode::Dialog, 0x1A}, {L"", RunMode::Dialog, 0},
      {L"/p 4567", RunMode::Preview, 4567}, {L"/p:4567", RunMode::Preview, 4567},
      {L"/P  99", RunMode::Preview, 99},   {L"/p", RunMode::Dialog, 0},  // no window to show in
      {L"/a", RunMode::Dialog, 0},         {L"s", RunMode::Dialog, 0},
  };
  for (const auto& c : cases) {
    const SaverArgs a = ParseSaverArgs(c.args);
    EXPECT_EQ(a.mode, c.mode) << "args \"" << testing::PrintToString(std::wstring(c.args)) << "\"";
    EXPECT_EQ(a.window, c.window) << "args " << testing::PrintToString(std::wstring(c.args));
  }
}

}  // namespace
}  // namespace lw::win
