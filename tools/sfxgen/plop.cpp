// The ball dropping into the cup: a hollow knock, then the ball rattling
// against the cup's wall in ever shorter, softer bounces.
#include "cues.h"

namespace sfx {
namespace {
// One hit of the ball on the cup: the cup's modes plus a soft thump.
void Knock(Buffer& b, Noise& noise, double at, double amp, double brightness) {
  static constexpr double kModes[][3] = {{430.0, 1.0, 0.055}, {1150.0, 0.55, 0.024},
                                         {2080.0, 0.32, 0.014}, {3370.0, 0.18, 0.009}};
  for (const auto& m : kModes) {
    const double f = m[0] * noise.Range(0.985, 1.015);
    AddPing(b, {.start = at, .f0 = f, .f1 = f, .glide = 1.0,
                .amp = amp * m[1] * (m[0] > 1000.0 ? brightness : 1.0), .tau = m[2], .attack = 0.0005});
  }
  AddPing(b, {.start = at, .f0 = 240.0, .f1 = 150.0, .glide = 0.02, .amp = 0.7 * amp, .tau = 0.03, .attack = 0.001});
}
}  // namespace

Buffer MakePlop() {
  Buffer b = MakeBuffer(0.3);
  Noise noise(0x504C4F50ull);
  // The hollow "plop" of the cup's air: a short tone that sags a little.
  AddPing(b, {.start = 0.004, .f0 = 760.0, .f1 = 620.0, .glide = 0.03, .amp = 0.5, .tau = 0.05, .attack = 0.001});
  Knock(b, noise, 0.004, 1.0, 1.0);
  static constexpr double kBounces[][2] = {{0.092, 0.5}, {0.155, 0.33}, {0.2, 0.2}, {0.232, 0.12}, {0.254, 0.07}};
  for (const auto& hit : kBounces) Knock(b, noise, hit[0], hit[1], 1.6);
  Finish(b, 0.89, 0.002, 0.025);
  return b;
}

}  // namespace sfx
