// A ball falling into water: a rising "bloop", a burst of splash noise, then
// droplets and a few late bubbles.
#include "cues.h"

namespace sfx {

Buffer MakeSplash() {
  Buffer b = MakeBuffer(1.0);
  Noise noise(0x53504C415348ull);
  // The plunge: a bubble whose pitch rises as it closes.
  AddPing(b, {.start = 0.0, .f0 = 320.0, .f1 = 950.0, .glide = 0.045, .amp = 0.75, .tau = 0.06, .attack = 0.002});
  // The splash body: bright noise with a fast attack and a grainy decay.
  Svf hp, lp;
  OnePole grain(40.0);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = TimeOf(i);
    const double w = noise.White();
    const double bright = lp.Process(hp.Process(w, 700.0, 0.7).hp, 6500.0, 0.7).lp;
    const double g = 0.4 + 3.0 * std::fabs(grain(noise.White()));
    const double env = std::min(1.0, t / 0.012) * std::exp(-t / 0.17);
    b[i] += 0.9 * bright * g * env;
  }
  // Droplets falling back, fewer and quieter as time goes on.
  for (int k = 0; k < 46; ++k) {
    const double u = noise.Uniform();
    const double start = 0.04 + 0.62 * u * u;
    const double f0 = noise.Range(1100.0, 3200.0);
    AddPing(b, {.start = start, .f0 = f0, .f1 = f0 * noise.Range(1.3, 1.7), .glide = 0.012,
                .amp = 0.22 * (1.0 - 0.8 * start) * noise.Range(0.4, 1.0), .tau = noise.Range(0.006, 0.016),
                .attack = 0.001});
  }
  // A few low bubbles rising after the splash.
  for (int k = 0; k < 6; ++k) {
    const double f0 = noise.Range(380.0, 700.0);
    AddPing(b, {.start = noise.Range(0.25, 0.8), .f0 = f0, .f1 = f0 * 1.5, .glide = 0.03, .amp = 0.18,
                .tau = 0.025, .attack = 0.002});
  }
  Finish(b, 0.89, 0.001, 0.08);
  return b;
}

}  // namespace sfx
