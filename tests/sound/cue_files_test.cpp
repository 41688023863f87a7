// The eight cue files the build synthesises: format, length, headroom, fades,
// and that the generator writes the same bytes on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "wave_fixture.h"

namespace {

struct CueCase {
  const char* name;
  double minSeconds, maxSeconds;
};
constexpr CueCase kCues[] = {
    {"KABOOM", 1.2, 1.8}, {"SWISH", 0.3, 0.5}, {"SPLASH2", 0.8, 1.2}, {"PLOP", 0.2, 0.4},
    {"PIPE", 8.0, 12.0},  {"SUB", 1.2, 1.8},   {"BONK", 0.2, 0.4},    {"GLASS", 0.8, 1.2},
};

class CueFile : public testing::TestWithParam<CueCase> {};

TEST_P(CueFile, IsCleanMonoPcmOfTheRightLength) {
  const CueCase c = GetParam();
  const auto file = lwtest::ReadFile(std::string(LW_DATA_DIR) + "/" + c.name + ".wav");
  const auto w = lwtest::ParseWave(file);
  ASSERT_TRUE(w) << c.name << " is no plain wave file";
  EXPECT_EQ(w->formatTag, 1);
  EXPECT_EQ(w->channels, 1);
  EXPECT_EQ(w->bits, 16);
  EXPECT_TRUE(w->rate == 22050 || w->rate == 44100) << w->rate;
  const auto s = lwtest::S16Samples(w->data);
  const double seconds = static_cast<double>(s.size()) / w->rate;
  EXPECT_GE(seconds, c.minSeconds);
  EXPECT_LE(seconds, c.maxSeconds);

  // Headroom: nothing reaches full scale, and the sound is not near-silent.
  int peak = 0;
  for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
  EXPECT_LT(peak, 32000);
  EXPECT_GT(peak, 16000);
  // Fades: a percussive cue may rise within a millisecond, but it starts on
  // silence, ramps rather than steps, and its last millisecond is quiet.
  const size_t ms = w->rate / 1000;
  EXPECT_LT(std::abs(s[0]), 200);
  for (size_t i = 0; i < ms / 10; ++i) EXPECT_LT(std::abs(s[i]), 8000) << "start, sample " << i;
  for (size_t i = 0; i < ms; ++i) EXPECT_LT(std::abs(s[s.size() - 1 - i]), 300) << "end, sample " << i;
}

INSTANTIATE_TEST_SUITE_P(All, CueFile, testing::ValuesIn(kCues),
                         [](const testing::TestParamInfo<CueCase>& p) { return std::string(p.param.name); });

TEST(CueGenerator, WritesTheSameBytesOnEveryRun) {
  lwtest::TempDir a, b;
  for (const auto* dir : {&a, &b}) {
    const std::string cmd = std::string("\"") + LW_SFXGEN + "\" \"" + dir->path().string() + "\"";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
  for (const CueCase& c : kCues) {
    const std::string file = std::string(c.name) + ".wav";
    const auto first = lwtest::ReadFile(a.path() / file);
    EXPECT_FALSE(first.empty()) << file;
    EXPECT_EQ(first, lwtest::ReadFile(b.path() / file)) << file;
    EXPECT_EQ(first, lwtest::ReadFile(std::string(LW_DATA_DIR) + "/" + file)) << file;
  }
}

}  // namespace
