// A submarine: a sonar ping with its echoes over a low hum, and bubbles.
#include "cues.h"

namespace sfx {

Buffer MakeSub() {
  Buffer b = MakeBuffer(1.5);
  Noise noise(0x535542ull);
  // The ping and two fainter returns.
  static constexpr double kReturns[][2] = {{0.0, 1.0}, {0.42, 0.32}, {0.84, 0.11}};
  for (const auto& r : kReturns) {
    AddPing(b, {.start = r[0] + 0.005, .f0 = 1260.0, .f1 = 1240.0, .glide = 0.3, .amp = 0.8 * r[1], .tau = 0.3,
                .attack = 0.004});
    AddPing(b, {.start = r[0] + 0.005, .f0 = 2520.0, .f1 = 2480.0, .glide = 0.3, .amp = 0.08 * r[1], .tau = 0.12,
                .attack = 0.004});
  }
  // Bubbles in small bursts, each one rising in pitch.
  for (int burst = 0; burst < 4; ++burst) {
    const double at = 0.25 + 0.3 * burst + noise.Range(0.0, 0.08);
    const int count = 4 + static_cast<int>(noise.Uniform() * 4);
    for (int k = 0; k < count; ++k) {
      const double f0 = noise.Range(260.0, 820.0);
      AddPing(b, {.start = at + noise.Range(0.0, 0.18), .f0 = f0, .f1 = f0 * noise.Range(1.5, 2.2),
                  .glide = noise.Range(0.015, 0.04), .amp = noise.Range(0.12, 0.28), .tau = noise.Range(0.012, 0.03),
                  .attack = 0.002});
    }
  }
  // The engine's hum, faint, under everything.
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = TimeOf(i);
    b[i] += 0.05 * std::min(1.0, t / 0.2) * (std::sin(2.0 * kPi * 55.0 * t) + 0.5 * std::sin(2.0 * kPi * 110.0 * t));
  }
  Finish(b, 0.89, 0.004, 0.12);
  return b;
}

}  // namespace sfx
