// The screen glass cracking: a sharp crack and crackle, then shards
// tinkling down, thinning out as they settle.
#include "cues.h"

namespace sfx {
namespace {
// A short burst of bright noise: one crack in the glass.
void Crack(Buffer& b, Noise& noise, double at, double amp, double tau) {
  Svf hp;
  const size_t first = static_cast<size_t>(at * kRate);
  for (size_t n = 0; first + n < b.size() && TimeOf(n) < tau * 8.0; ++n)
    b[first + n] += amp * hp.Process(noise.White(), 2500.0, 0.7).hp * std::exp(-TimeOf(n) / tau);
}
}  // namespace

Buffer MakeGlass() {
  Buffer b = MakeBuffer(1.0);
  Noise noise(0x474C415353ull);
  Crack(b, noise, 0.0, 1.0, 0.004);
  Crack(b, noise, 0.0, 0.5, 0.035);
  for (int k = 0; k < 24; ++k) {
    const double at = noise.Range(0.004, 0.14);
    Crack(b, noise, at, 0.55 * (1.0 - at / 0.16) * noise.Range(0.3, 1.0), noise.Range(0.0008, 0.003));
  }
  // Shards: three inharmonic partials each, ringing briefly.
  for (int k = 0; k < 48; ++k) {
    const double u = noise.Uniform();
    const double at = 0.05 + 0.85 * u * u;
    const double f = noise.Range(2400.0, 6200.0);
    const double amp = 0.2 * (1.0 - 0.75 * at) * noise.Range(0.4, 1.0);
    const double tau = noise.Range(0.03, 0.14);
    AddPing(b, {.start = at, .f0 = f, .f1 = f, .glide = 1.0, .amp = amp, .tau = tau, .attack = 0.0005});
    AddPing(b, {.start = at, .f0 = f * 1.59, .f1 = f * 1.59, .glide = 1.0, .amp = 0.5 * amp, .tau = tau * 0.6,
                .attack = 0.0005});
    AddPing(b, {.start = at, .f0 = f * 2.41, .f1 = f * 2.41, .glide = 1.0, .amp = 0.3 * amp, .tau = tau * 0.4,
                .attack = 0.0005});
  }
  Finish(b, 0.89, 0.0005, 0.06);
  return b;
}

}  // namespace sfx
