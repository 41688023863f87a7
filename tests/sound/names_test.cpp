// The cue's file name and the length a cue stands for when it is not heard.
#include <gtest/gtest.h>

#include "sound/cue_player.h"
#include "wave_fixture.h"

namespace {

struct NameCase {
  std::string tipPath, cue, expected;
};

class CueName : public testing::TestWithParam<NameCase> {};

TEST_P(CueName, IsTipPathCueAndExtensionCutAt255) {
  EXPECT_EQ(lw::sound::CueFileName(GetParam().tipPath, GetParam().cue), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, CueName,
    testing::Values(NameCase{"c:\\parvista\\", "SWISH", "c:\\parvista\\SWISH.wav"},
                    NameCase{"", "PLOP", "PLOP.wav"},
                    NameCase{std::string(245, 'a'), "KABOOM", std::string(245, 'a') + "KABOOM.wav"},
                    NameCase{std::string(250, 'a'), "KABOOM", std::string(250, 'a') + "KABOO"},
                    NameCase{std::string(300, 'a'), "SUB", std::string(255, 'a')}));

TEST(NominalLength, IsTheFilesLengthOrTenSeconds) {
  lwtest::TempDir dir;
  const auto quarter = dir.path() / "quarter.wav";
  lwtest::WriteFile(quarter, lwtest::WaveBytes({.rate = 22050, .data = lwtest::S16Bytes(lwtest::Ramp(5512, 1))}));
  const auto text = dir.path() / "text.wav";
  lwtest::WriteFile(text, {'n', 'o', 'p', 'e'});
  EXPECT_NEAR(lw::sound::NominalLengthMs(quarter.string()), 250.0, 0.1);
  EXPECT_EQ(lw::sound::NominalLengthMs(text.string()), 10000.0);
  EXPECT_EQ(lw::sound::NominalLengthMs((dir.path() / "missing.wav").string()), 10000.0);
}

}  // namespace
