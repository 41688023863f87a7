// The club's swing: band-passed noise whose centre rises as the club speeds
// up, peaks at the bottom of the swing and falls away.
#include "cues.h"

namespace sfx {

Buffer MakeSwish() {
  const double len = 0.4;
  Buffer b = MakeBuffer(len);
  Noise noise(0x5357495348ull);
  Svf band, band2;
  const double peakAt = 0.62;
  for (size_t i = 0; i < b.size(); ++i) {
    const double p = TimeOf(i) / len;
    const double rise = p < peakAt ? std::pow(p / peakAt, 2.2) : std::exp(-(p - peakAt) / 0.09);
    const double centre = 450.0 + 2600.0 * std::pow(std::sin(kPi * std::min(1.0, p / (2.0 * peakAt))), 2.0);
    const double w = noise.White();
    const double s = band.Process(w, centre, 2.2).bp + 0.45 * band2.Process(w, centre * 1.9, 3.0).bp;
    b[i] = rise * s;
  }
  Finish(b, 0.85, 0.003, 0.03);
  return b;
}

}  // namespace sfx
