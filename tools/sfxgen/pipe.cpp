// A short tune on the pipes: bass and tenor drones on A under a chanter in
// the pipes' scale, with high-G grace notes between the melody notes and a
// cartoon groan as the bag fills at the start and empties at the end.
#include <map>

#include "cues.h"

namespace sfx {
namespace {

constexpr double kLowA = 440.0;
// The chanter's scale against the drones, in just ratios from low A; the
// high G is the pipes' own flat seventh.
enum Note { G, a, b, c, d, e, f, g, A };
constexpr double kRatio[] = {8.0 / 9.0, 1.0, 9.0 / 8.0, 5.0 / 4.0, 4.0 / 3.0, 3.0 / 2.0, 5.0 / 3.0, 7.0 / 4.0, 2.0};

// Our tune, four bars in 4/4; lengths in sixteenths. Dotted pairs and snaps
// give it the lilt of a march.
struct Step {
  Note note;
  int sixteenths;
};
constexpr Step kTune[] = {
    {a, 3}, {b, 1}, {c, 3}, {e, 1}, {A, 4}, {f, 2}, {e, 2},  // bar 1
    {c, 1}, {e, 3}, {f, 3}, {e, 1}, {c, 4}, {b, 4},          // bar 2
    {a, 3}, {b, 1}, {c, 3}, {e, 1}, {A, 3}, {g, 1}, {f, 2}, {e, 2},  // bar 3
    {c, 1}, {e, 3}, {b, 3}, {c, 1}, {a, 8},                  // bar 4
};
constexpr double kSixteenth = 0.15;  // a quarter note at 100 per minute
constexpr double kGrace = 0.024;
constexpr double kChanterIn = 0.3;    // the introductory E
constexpr double kTuneStart = 0.9;
constexpr double kGroan = 0.38;       // the bag emptying after the last note

// One period of a tone built from its harmonics up to 9 kHz.
class Wavetable {
public:
  static constexpr size_t kSize = 4096;
  Wavetable(double f0, double (*weight)(int k, double hz)) : t_(kSize + 1) {
    for (int k = 1; k * f0 < 9000.0; ++k) {
      const double w = weight(k, k * f0);
      for (size_t i = 0; i < kSize; ++i) t_[i] += w * std::sin(2.0 * kPi * k * static_cast<double>(i) / kSize);
    }
    t_[kSize] = t_[0];
  }
  double At(double phase) const {  // phase in [0, 1)
    const double x = phase * kSize;
    const size_t i = static_cast<size_t>(x);
    return t_[i] + (x - static_cast<double>(i)) * (t_[i + 1] - t_[i]);
  }

private:
  std::vector<double> t_;
};

// The chanter is conical and bright, with a reedy peak around 2 kHz.
double ChanterWeight(int k, double hz) {
  const double formant = 1.0 + 1.6 * std::exp(-std::pow((hz - 1900.0) / 650.0, 2)) +
                         0.7 * std::exp(-std::pow((hz - 3300.0) / 900.0, 2));
  return formant / std::pow(k, 0.75);
}
// The drones are cylindrical: mostly odd harmonics.
double DroneWeight(int k, double hz) { return (k % 2 ? 1.0 : 0.3) / k * (hz > 4000.0 ? 0.4 : 1.0); }

struct Segment {
  double start, freq;
};

std::vector<Segment> ChanterPart() {
  std::vector<Segment> s;
  s.push_back({kChanterIn, kLowA * kRatio[e]});
  double t = kTuneStart;
  for (const Step& st : kTune) {
    // A grace note separates every two melody notes: the chanter never stops.
    const Note grace = st.note == g || st.note == A ? A : g;
    if (st.note != A) s.push_back({t, kLowA * kRatio[grace]});
    s.push_back({t + kGrace, kLowA * kRatio[st.note]});
    t += st.sixteenths * kSixteenth;
  }
  return s;
}

double TuneEnd() {
  double t = kTuneStart;
  for (const Step& st : kTune) t += st.sixteenths * kSixteenth;
  return t;
}

}  // namespace

Buffer MakePipe() {
  const double end = TuneEnd();
  Buffer b = MakeBuffer(end + kGroan + 0.02);
  const std::vector<Segment> part = ChanterPart();
  std::map<double, Wavetable> tables;
  for (const Segment& s : part)
    if (s.freq > 0.0) tables.try_emplace(s.freq, s.freq, ChanterWeight);
  const Wavetable bass(110.0, DroneWeight), tenor(220.0, DroneWeight);

  OnePole tone(7000.0);
  double bassPhase = 0.0, tenorPhase1 = 0.0, tenorPhase2 = 0.0;
  // The note sounding and the one it is fading from, each at its own pitch.
  struct Voice {
    const Wavetable* table = nullptr;
    double freq = 0.0, phase = 0.0;
  } now, before;
  size_t seg = 0;
  double fade = 1.0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = TimeOf(i);
    // The bag fills: the drones groan up to pitch; it empties: all sag down.
    double bend = 1.0, level = 1.0;
    if (t < 0.35) {
      const double u = t / 0.35;
      bend = 0.72 + 0.28 * (1.0 - (1.0 - u) * (1.0 - u));
      level = std::min(1.0, t / 0.12);
    } else if (t > end) {
      const double u = std::min(1.0, (t - end) / kGroan);
      bend = 1.0 - 0.3 * u * u;
      level = 1.0 - u;
    }
    const double droneStep = bend / kRate;
    bassPhase = std::fmod(bassPhase + 110.05 * droneStep, 1.0);
    tenorPhase1 = std::fmod(tenorPhase1 + 219.8 * droneStep, 1.0);
    tenorPhase2 = std::fmod(tenorPhase2 + 220.25 * droneStep, 1.0);
    double v = 0.2 * bass.At(bassPhase) + 0.13 * (tenor.At(tenorPhase1) + tenor.At(tenorPhase2));

    // The last note sounds on through the groan; only the file's end stops it.
    while (seg < part.size() && part[seg].start <= t) {
      if (part[seg].freq > 0.0) {
        before = now;
        now.table = &tables.at(part[seg].freq);
        now.freq = part[seg].freq;
        fade = 0.0;
      }
      ++seg;
    }
    fade = std::min(1.0, fade + 1.0 / (0.002 * kRate));
    double c = 0.0;
    for (Voice* voice : {&now, &before}) {
      if (!voice->table) continue;
      voice->phase = std::fmod(voice->phase + voice->freq * bend / kRate, 1.0);
      c += (voice == &now ? fade : 1.0 - fade) * voice->table->At(voice->phase);
    }
    v += 0.2 * c;  // a little above the drones, so the tune leads
    b[i] = tone(level * v);
  }
  Finish(b, 0.8, 0.005, 0.03);
  return b;
}

}  // namespace sfx
