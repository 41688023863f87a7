// The ball hitting a head: a fat, hollow wooden tone that drops in pitch.
#include "cues.h"

namespace sfx {

Buffer MakeBonk() {
  Buffer b = MakeBuffer(0.3);
  Noise noise(0x424F4E4Bull);
  AddPing(b, {.start = 0.0, .f0 = 820.0, .f1 = 300.0, .glide = 0.028, .amp = 1.0, .tau = 0.085, .attack = 0.0015});
  AddPing(b, {.start = 0.0, .f0 = 2260.0, .f1 = 830.0, .glide = 0.028, .amp = 0.28, .tau = 0.025, .attack = 0.001});
  AddPing(b, {.start = 0.0, .f0 = 180.0, .f1 = 110.0, .glide = 0.04, .amp = 0.45, .tau = 0.05, .attack = 0.002});
  // The knock's click.
  Svf band;
  for (size_t i = 0; i < b.size() && TimeOf(i) < 0.01; ++i)
    b[i] += 0.5 * band.Process(noise.White(), 3000.0, 1.2).bp * std::exp(-TimeOf(i) / 0.0025);
  for (double& v : b) v = Saturate(v, 1.6);
  Finish(b, 0.89, 0.001, 0.04);
  return b;
}

}  // namespace sfx
