#include "platform/runtime.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace lw {

void RandomSource::Randomize() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &t);
#else
  localtime_r(&t, &local);
#endif
  auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  // Milliseconds since midnight, as the old generator was seeded.
  seed_ = static_cast<uint32_t>(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 + ms);
}

RandomSource& GlobalRandom() {
  static RandomSource g;
  return g;
}

int64_t Round(double x) {
  double f = std::floor(x);
  double diff = x - f;
  if (diff > 0.5) return static_cast<int64_t>(f) + 1;
  if (diff < 0.5) return static_cast<int64_t>(f);
  int64_t i = static_cast<int64_t>(f);
  return (i % 2 == 0) ? i : i + 1;
}

double Int(double x) { return std::trunc(x); }

}  // namespace lw
