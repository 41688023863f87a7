// The open step's decoding, on files made to show each rule.
#include <gtest/gtest.h>

#include <cstring>

#include "sound/wave_decoder.h"
#include "wave_fixture.h"

namespace {

using lw::sound::DecodeWave;
using lw::sound::WaveError;
using lwtest::Wave;

// One device frame is a single 16-bit sample, 2 bytes, so a decoded size halved is a frame count.
const lw::sound::DeviceFormat kDevice{44100, AUDIO_S16SYS, 1};

std::vector<uint8_t> Bytes(const Wave& w) { return lwtest::WaveBytes(w); }

// A data chunk that claims far more than the file holds.
std::vector<uint8_t> HugeClaim() {
  auto f = Bytes({.data = lwtest::S16Bytes(lwtest::Ramp(100, 1))});
  const uint32_t claim = 0xFFFFFFF0u;
  // In the layout WaveBytes writes, offset 40 is the data chunk's size field: 12 bytes of RIFF
  // header, 24 of fmt chunk, then the 4 letters "data". The 200 real bytes stay as they are.
  std::memcpy(f.data() + 40, &claim, 4);
  return f;
}

struct DecodeCase {
  const char* label;
  std::vector<uint8_t> file;
  long frames;  // device frames expected, or -1 for a WaveError
};

class Decode : public testing::TestWithParam<DecodeCase> {};

TEST_P(Decode, GivesTheDeviceFramesOrAWaveError) {
  const auto& c = GetParam();
  if (c.frames < 0) {
    // Another exception type fails the case too, not just a normal return.
    EXPECT_THROW(DecodeWave(c.file.data(), c.file.size(), kDevice), WaveError);
  } else {
    const auto out = DecodeWave(c.file.data(), c.file.size(), kDevice);
    EXPECT_EQ(static_cast<long>(out.size() / 2), c.frames);
  }
}

// At the device's rate frames map one to one, while 1000 frames at 22050 Hz double to 2000. The
// 8-bit stereo data has 2 bytes to a frame, so 800 bytes give 400. An empty data chunk is valid at
// either rate and gives 0 frames, not an error.
INSTANTIATE_TEST_SUITE_P(
    Files, Decode,
    testing::Values(
        DecodeCase{"AsPlayed", Bytes({.data = lwtest::S16Bytes(lwtest::Ramp(1000, 2))}), 1000},
        DecodeCase{"Resampled", Bytes({.rate = 22050, .data = lwtest::S16Bytes(lwtest::Ramp(1000, 3))}), 2000},
        DecodeCase{"EightBitStereo", Bytes({.channels = 2, .rate = 44100, .bits = 8, .data = std::vector<uint8_t>(800, 200)}),
                   400},
        DecodeCase{"EmptyAsPlayed", Bytes({}), 0},
        DecodeCase{"EmptyResampled", Bytes({.rate = 8000, .data = {}}), 0},
        DecodeCase{"HugeDataClaim", HugeClaim(), -1},
        DecodeCase{"NoRiff", std::vector<uint8_t>(64, 'x'), -1},
        DecodeCase{"HeaderOnly", std::vector<uint8_t>{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, -1},
        DecodeCase{"ZeroRate", Bytes({.rate = 0, .data = lwtest::S16Bytes(lwtest::Ramp(100, 4))}), -1}),
    [](const testing::TestParamInfo<DecodeCase>& p) { return std::string(p.param.label); });

// The bytes of a file already in the device's format pass unchanged.
TEST(Decode, KeepsSamplesInTheDeviceFormatExactly) {
  const auto samples = lwtest::Ramp(3000, 5);
  const auto file = Bytes({.data = lwtest::S16Bytes(samples)});
  EXPECT_EQ(lwtest::S16Samples(DecodeWave(file.data(), file.size(), kDevice)), samples);
}

}  // namespace
