// A cartoon explosion: a sharp crack, a falling low boom and a rumble that
// crackles as it dies away.
#include "cues.h"

namespace sfx {

Buffer MakeKaboom() {
  Buffer b = MakeBuffer(1.5);
  Noise noise(0x4B41424F4F4Dull);
  Svf crackBand, rumbleLow, rumbleLow2;
  OnePole flutter(9.0);
  double phase = 0.0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = TimeOf(i);
    // The boom: a sine that drops from about 120 Hz to 38 Hz.
    const double f = 38.0 + 85.0 * std::exp(-t / 0.12);
    phase += 2.0 * kPi * f / kRate;
    const double boom = std::min(1.0, t / 0.004) * std::exp(-t / 0.42) * std::sin(phase);
    // The rumble: low-passed noise whose cutoff closes as it fades, with a
    // slow random flutter so that it crackles instead of hissing.
    const double w = noise.White();
    const double cutoff = 90.0 + 600.0 * std::exp(-t / 0.25);
    const double low = rumbleLow2.Process(rumbleLow.Process(w, cutoff, 0.8).lp, cutoff, 0.8).lp;
    const double grain = 0.55 + 0.9 * std::fabs(flutter(noise.White()) * 6.0);
    const double rumble = 2.2 * low * grain * std::min(1.0, t / 0.01) * std::exp(-t / 0.5);
    // The crack at the start.
    const double crack = t < 0.08 ? 0.6 * crackBand.Process(noise.White(), 2200.0, 0.9).bp * std::exp(-t / 0.014) : 0.0;
    b[i] = Saturate(0.9 * boom + rumble + crack, 1.8);
  }
  Finish(b, 0.89, 0.001, 0.15);
  return b;
}

}  // namespace sfx
