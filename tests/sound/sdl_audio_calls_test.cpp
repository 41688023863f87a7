// The sound library's calls, looked up at run time: every one resolves in
// the real library, and a file that is not it gives a clear reason, no crash.
#include <gtest/gtest.h>

#include <string>

#include "sound/sdl_audio_calls.h"

namespace {

using lw::sound::LoadSdlAudio;
using lw::sound::SdlAudioCalls;

bool AllResolved(const SdlAudioCalls& c) {
  bool all = true;
#define LW_SDL_AUDIO_CHECK(name) all = all && c.name != nullptr;
  LW_SDL_AUDIO_CALLS(LW_SDL_AUDIO_CHECK)
#undef LW_SDL_AUDIO_CHECK
  return all;
}

struct LoadCase {
  const char* label;
  const char* library;
  const char* reasonNames;  // what the reason must name, or null when it loads
};

class SdlLoad : public testing::TestWithParam<LoadCase> {};

TEST_P(SdlLoad, ResolvesEveryCallOrSaysWhyNot) {
  const auto& c = GetParam();
  std::string why;
  const auto calls = LoadSdlAudio(c.library, why);
  if (!c.reasonNames) {
    ASSERT_TRUE(calls) << why;
    EXPECT_TRUE(AllResolved(*calls));
    EXPECT_EQ(why, "");
    return;
  }
  EXPECT_FALSE(calls);
  EXPECT_EQ(why.rfind("the sound library cannot be loaded: ", 0), 0u) << why;
  EXPECT_NE(why.find(c.reasonNames), std::string::npos) << why;
}

INSTANTIATE_TEST_SUITE_P(
    Libraries, SdlLoad,
    testing::Values(LoadCase{"TheSoundLibrary", lw::sound::kSdlLibrary, nullptr},
                    LoadCase{"Missing", "libno-such-sound-library.so.0", "libno-such-sound-library.so.0"},
                    // A library that loads but has none of the calls.
                    LoadCase{"WithoutTheCalls", "libm.so.6", "SDL_InitSubSystem"}),
    [](const testing::TestParamInfo<LoadCase>& p) { return std::string(p.param.label); });

}  // namespace
