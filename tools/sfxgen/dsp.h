// Small building blocks for synthesising the cue sounds: a seeded noise
// source, filters, envelopes and the final pass that makes a clean 16-bit file.
#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

namespace sfx {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<double>;

inline Buffer MakeBuffer(double seconds) { return Buffer(static_cast<size_t>(seconds * kRate + 0.5), 0.0); }
inline double TimeOf(size_t i) { return static_cast<double>(i) / kRate; }

// xorshift64*: the same seed gives the same sound on every run and machine.
class Noise {
public:
  explicit Noise(uint64_t seed) : s_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
  uint64_t Next() {
    s_ ^= s_ >> 12;
    s_ ^= s_ << 25;
    s_ ^= s_ >> 27;
    return s_ * 0x2545F4914F6CDD1Dull;
  }
  double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
  double White() { return 2.0 * Uniform() - 1.0; }                                            // [-1, 1)
  double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

private:
  uint64_t s_;
};

// Trapezoidal state-variable filter: stable at any cutoff, swept per sample.
class Svf {
public:
  struct Out {
    double lp, bp, hp;
  };
  Out Process(double x, double hz, double q) {
    const double g = std::tan(kPi * std::fmin(hz, 0.45 * kRate) / kRate);
    const double k = 1.0 / q;
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = x - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {v2, v1, x - k * v1 - v2};
  }

private:
  double ic1_ = 0.0, ic2_ = 0.0;
};

// One-pole low-pass, for smoothing and gentle tone shaping.
class OnePole {
public:
  explicit OnePole(double hz) : a_(std::exp(-2.0 * kPi * hz / kRate)) {}
  double operator()(double x) { return y_ = x + a_ * (y_ - x); }

private:
  double a_;
  double y_ = 0.0;
};

// A decaying sine whose pitch glides exponentially from f0 towards f1 with
// time constant glide; tau is the amplitude's decay time constant.
struct Ping {
  double start = 0.0;
  double f0 = 440.0, f1 = 440.0, glide = 0.05;
  double amp = 1.0, tau = 0.1;
  double attack = 0.001;
};
void AddPing(Buffer& out, const Ping& p);

// Rescales to the given peak, removes the offset, and puts short raised-cosine
// fades at both ends so that the file starts and ends on silence.
void Finish(Buffer& b, double peak, double fadeIn, double fadeOut);

// Soft saturation normalised so that Saturate(1) == 1.
inline double Saturate(double x, double drive) { return std::tanh(drive * x) / std::tanh(drive); }

}  // namespace sfx
