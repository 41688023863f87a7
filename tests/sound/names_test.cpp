// The cue's file name.
#include <gtest/gtest.h>

#include "saver/cue_file.h"

namespace {

struct NameCase {
  std::string tipPath, cue, expected;
};

class CueName : public testing::TestWithParam<NameCase> {};

TEST_P(CueName, IsTipPathCueAndExtensionCutAt255) {
  EXPECT_EQ(lw::CueFileName(GetParam().tipPath, GetParam().cue), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, CueName,
    testing::Values(NameCase{"c:\\parvista\\", "SWISH", "c:\\parvista\\SWISH.wav"},
                    NameCase{"", "PLOP", "PLOP.wav"},
                    NameCase{std::string(245, 'a'), "KABOOM", std::string(245, 'a') + "KABOOM.wav"},
                    NameCase{std::string(250, 'a'), "KABOOM", std::string(250, 'a') + "KABOO"},
                    NameCase{std::string(300, 'a'), "SUB", std::string(255, 'a')}));

}  // namespace
