// The output's streams, on fake SDL devices the test pulls samples from: a
// cue that cuts another off starts on a fresh stream from its first sample,
// or, where the driver has a single device, on the old one at its next
// period; the cut stream hands over only silence; and the end comes once,
// for the last cue, when it has played out.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>

#include "sound/audio_output.h"
#include "wave_fixture.h"

namespace lwtest {
namespace {

using lw::sound::AudioOutput;
using lw::sound::Clock;

// SDL's calls are plain functions, so the fake's state is the test's one copy.
struct FakeDevices {
  struct Device {
    SDL_AudioCallback callback = nullptr;
    void* userdata = nullptr;
    bool paused = true, closed = false;
  };
  std::recursive_mutex lock;  // SDL's device lock, and the fake's own
  std::map<SDL_AudioDeviceID, Device> devices;
  SDL_AudioDeviceID next = 1;
  int maxOpen = 2;

  int OpenCount() {
    return static_cast<int>(std::count_if(devices.begin(), devices.end(), [](auto& d) { return !d.second.closed; }));
  }
  // What the device's next period of `frames` hands over.
  std::vector<int16_t> Pull(SDL_AudioDeviceID id, size_t frames) {
    std::lock_guard g(lock);
    std::vector<int16_t> out(frames, 0);
    Device& d = devices.at(id);
    if (!d.paused && !d.closed)
      d.callback(d.userdata, reinterpret_cast<Uint8*>(out.data()), static_cast<int>(frames * sizeof(int16_t)));
    return out;
  }
};
FakeDevices fake;

lw::sound::SdlAudioCalls FakeCalls() {
  lw::sound::SdlAudioCalls c;
  c.InitSubSystem = [](Uint32) { return 0; };
  c.QuitSubSystem = [](Uint32) {};
  c.GetError = [] { return "already open"; };
  c.OpenAudioDevice = [](const char*, int, const SDL_AudioSpec* want, SDL_AudioSpec* have, int) -> SDL_AudioDeviceID {
    std::lock_guard g(fake.lock);
    if (fake.OpenCount() >= fake.maxOpen) return 0;
    *have = *want;
    have->silence = 0;
    fake.devices[fake.next] = {want->callback, want->userdata};
    return fake.next++;
  };
  c.CloseAudioDevice = [](SDL_AudioDeviceID id) {
    std::lock_guard g(fake.lock);
    fake.devices.at(id).closed = true;
  };
  c.LockAudioDevice = [](SDL_AudioDeviceID) { fake.lock.lock(); };
  c.UnlockAudioDevice = [](SDL_AudioDeviceID) { fake.lock.unlock(); };
  c.PauseAudioDevice = [](SDL_AudioDeviceID id, int on) {
    std::lock_guard g(fake.lock);
    fake.devices.at(id).paused = on != 0;
  };
  c.GetAudioDeviceStatus = [](SDL_AudioDeviceID id) {
    std::lock_guard g(fake.lock);
    return fake.devices.at(id).closed ? SDL_AUDIO_STOPPED : SDL_AUDIO_PLAYING;
  };
  return c;
}

std::shared_ptr<const std::vector<uint8_t>> Pcm(const std::vector<int16_t>& s) {
  return std::make_shared<const std::vector<uint8_t>>(S16Bytes(s));
}

struct CutCase {
  const char* label;
  int maxOpen;                      // devices the driver opens at once
  SDL_AudioDeviceID secondCueOn;    // the device the second cue plays on
};

class ACutOffCue : public testing::TestWithParam<CutCase> {};

TEST_P(ACutOffCue, GivesWayToTheWholeNextCue) {
  fake.devices.clear();
  fake.next = 1;
  fake.maxOpen = GetParam().maxOpen;
  const auto calls = FakeCalls();
  std::vector<std::pair<uint64_t, Clock::time_point>> ends;
  {
    AudioOutput out([&](uint64_t id, Clock::time_point playedOut) { ends.emplace_back(id, playedOut); }, &calls);
    std::string why;
    ASSERT_TRUE(out.Open(why)) << why;
    const auto first = Ramp(20000, 1), second = Ramp(3000, 2);
    ASSERT_TRUE(out.Start(Pcm(first), 1));
    const auto opening = fake.Pull(1, 1000);
    EXPECT_TRUE(std::equal(opening.begin(), opening.end(), first.begin()));

    ASSERT_TRUE(out.Start(Pcm(second), 2));
    const SDL_AudioDeviceID on = GetParam().secondCueOn;
    if (on != 1) {
      EXPECT_EQ(fake.Pull(1, 1000), std::vector<int16_t>(1000, 0)) << "the cut stream goes silent";
    }
    const auto played = fake.Pull(on, 4000);
    EXPECT_TRUE(std::equal(second.begin(), second.end(), played.begin())) << "from its first sample";
    EXPECT_TRUE(std::all_of(played.begin() + 3000, played.end(), [](int16_t v) { return v == 0; }));

    ASSERT_EQ(ends.size(), 1u) << "only the last cue ends";
    EXPECT_EQ(ends[0].first, 2u);
    const auto t = out.Times();
    EXPECT_GE(ends[0].second - t.firstSample, std::chrono::milliseconds(68)) << "3000 frames play for 68 ms";
    EXPECT_GE(ends[0].second, t.lastSample);
  }
  for (auto& [id, d] : fake.devices) EXPECT_TRUE(d.closed) << "device " << id << " left open";
}

INSTANTIATE_TEST_SUITE_P(Drivers, ACutOffCue,
                         testing::Values(CutCase{"FreshStream", 2, 2}, CutCase{"OneDevice", 1, 1}),
                         [](const testing::TestParamInfo<CutCase>& p) { return std::string(p.param.label); });

}  // namespace
}  // namespace lwtest
