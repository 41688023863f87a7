// The run mode from the first command-line parameter.
#include "saver/mode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lw {
namespace {

TEST(ModeTest, OnlyAFirstParameterSlashSInAnyCaseRunsTheSaver) {
  const std::pair<std::vector<std::string>, bool> cases[] = {
      {{"/S"}, true},         {{"/s"}, true},        {{"/S", "more", "/c"}, true},
      {{"/s", "/c"}, true},   {{}, false},           {{""}, false},
      {{"/c"}, false},        {{"/C"}, false},       {{"/a"}, false},
      {{"/p", "/S"}, false},  {{"-s"}, false},       {{"s"}, false},
      {{"/SAVE"}, false},     {{" /S"}, false},      {{"/S "}, false},
      {{"\\S"}, false},       {{"/\xc5\xbf"}, false},  // a long s: only a to z change
  };
  for (const auto& [params, saver] : cases) {
    std::string shown;
    for (const auto& p : params) shown += "[" + p + "]";
    EXPECT_EQ(IsSaverMode(params), saver) << shown;
  }
}

}  // namespace
}  // namespace lw
