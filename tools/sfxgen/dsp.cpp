/*
 * Adds decaying sine pings into a shared buffer, then levels the result. AddPing only sums, so
 * pings may overlap in any order; Finish rewrites the whole buffer and belongs last.
 */
#include "dsp.h"

#include <algorithm>

namespace sfx {

void AddPing(Buffer& out, const Ping& p) {
  const size_t first = static_cast<size_t>(p.start * kRate);
  // After nine decay constants the envelope is down to e^-9, about 0.0001, so stopping there
  // leaves no audible step.
  const size_t len = static_cast<size_t>((p.tau * 9.0 + p.attack) * kRate);
  double phase = 0.0;
  for (size_t n = 0; n < len && first + n < out.size(); ++n) {
    const double t = TimeOf(n);
    const double f = p.f1 + (p.f0 - p.f1) * std::exp(-t / p.glide);
    phase += 2.0 * kPi * f / kRate;
    const double rise = t < p.attack ? t / p.attack : 1.0;
    out[first + n] += p.amp * rise * std::exp(-t / p.tau) * std::sin(phase);
  }
}

void Finish(Buffer& b, double peak, double fadeIn, double fadeOut) {
  if (b.empty()) return;
  double mean = 0.0;
  for (double v : b) mean += v;
  mean /= static_cast<double>(b.size());
  // The offset goes before the fades, since subtracting it afterwards would lift the silent ends
  // off zero.
  for (double& v : b) v -= mean;
  const size_t in = std::min(b.size(), static_cast<size_t>(fadeIn * kRate));
  const size_t out = std::min(b.size(), static_cast<size_t>(fadeOut * kRate));
  for (size_t i = 0; i < in; ++i) b[i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / in);
  for (size_t i = 0; i < out; ++i) b[b.size() - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / out);
  double top = 0.0;
  for (double v : b) top = std::max(top, std::fabs(v));
  if (top > 0.0)
    for (double& v : b) v *= peak / top;
}

}  // namespace sfx
