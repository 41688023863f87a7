/*
 * Builds the shared colour table once and maps drawn pixels onto it. Entry 0 is the key, the plain
 * ramps follow, and the water and sand ramps come last; Shade finds a colour through each ramp's
 * recorded start and size. ToIndices works the other way, from a colour to an entry, taking exact
 * matches first and otherwise the nearest plain colour. Both rely on the table's order and on its
 * count of used entries, since the rest is only black filler.
 */
#include "palette.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace artgen {
namespace {

// A count of at least 3 is needed: the table divides by the number of steps on either side of the
// middle shade.
struct RampDef {
  Ramp ramp;
  int count;
  QRgb dark, mid, light;  // the shades run dark -> mid -> light
};

// Hand-picked families; shades in between are interpolated with integers.
constexpr RampDef kRamps[] = {
    {Ramp::Gray, 16, 0xFF141418, 0xFF808088, 0xFFFFFFFF},
    {Ramp::Skin, 8, 0xFF6A3A22, 0xFFE8A878, 0xFFFFE6CC},
    {Ramp::Red, 8, 0xFF4A0A0E, 0xFFD8283A, 0xFFFFB0B4},
    {Ramp::Blue, 8, 0xFF0E1A4E, 0xFF2E64D8, 0xFFC0D8FF},
    {Ramp::Navy, 6, 0xFF0A0E26, 0xFF24306A, 0xFF7080B8},
    {Ramp::Green, 8, 0xFF0A2A0C, 0xFF30A040, 0xFFC0F0B0},
    {Ramp::Grass, 12, 0xFF143C12, 0xFF4CA838, 0xFFD8F4A8},
    {Ramp::Rough, 8, 0xFF1C300E, 0xFF507A26, 0xFFB0CC7A},
    {Ramp::Leaf, 8, 0xFF08200E, 0xFF2C6A34, 0xFF90C89A},
    {Ramp::Sky, 12, 0xFF3A6ACC, 0xFF8CC0F2, 0xFFF4FAFF},
    {Ramp::Brown, 8, 0xFF2A1406, 0xFF8A5428, 0xFFE8C09A},
    {Ramp::Tan, 8, 0xFF3E3018, 0xFFB8A070, 0xFFF4ECD4},
    {Ramp::Yellow, 8, 0xFF4A3A00, 0xFFF0C820, 0xFFFFF6B8},
    {Ramp::Orange, 8, 0xFF4A1C00, 0xFFF07818, 0xFFFFD0A0},
    {Ramp::Purple, 8, 0xFF24103E, 0xFF8040B8, 0xFFE0C4FF},
    {Ramp::Pink, 8, 0xFF4A1430, 0xFFF070A8, 0xFFFFD8EA},
    {Ramp::Teal, 8, 0xFF062A2A, 0xFF20A0A0, 0xFFB8F0EC},
    {Ramp::Steel, 8, 0xFF1A2026, 0xFF708090, 0xFFE4ECF4},
    {Ramp::Olive, 6, 0xFF262A08, 0xFF7A7A2A, 0xFFD0D08A},
    {Ramp::Plaid, 6, 0xFF3A0820, 0xFFA0306A, 0xFFF0A8CC},
    {Ramp::Cream, 6, 0xFF6A5A40, 0xFFF0E2C0, 0xFFFFFCF0},
};

// Terrain families are exact: water keeps red 0 / green 153, sand keeps
// red 204 / green 153 (light) or red 153 / green 102 (dark); blue varies.
constexpr int kWaterBlue[] = {110, 130, 150, 170, 190, 210, 232, 255};
constexpr int kSandLightBlue[] = {60, 80, 100, 120, 140, 170};
constexpr int kSandDarkBlue[] = {30, 50, 70, 90, 110, 130};

// Adding den before dividing by 2 * den rounds to the nearest integer as long as b >= a, which
// holds for each channel in kRamps. From 20 to 128, step 1 of 7 gives 20 + 223 / 14 = 35.
int Lerp(int a, int b, int num, int den) { return a + ((b - a) * num * 2 + den) / (2 * den); }

QRgb Mix(QRgb a, QRgb b, int num, int den) {
  return qRgb(Lerp(qRed(a), qRed(b), num, den), Lerp(qGreen(a), qGreen(b), num, den),
              Lerp(qBlue(a), qBlue(b), num, den));
}

struct Table {
  std::array<QRgb, kPaletteSize> rgb{};
  std::array<int, static_cast<int>(Ramp::Count)> first{};
  std::array<int, static_cast<int>(Ramp::Count)> size{};
  int used = 0;

  Table() {
    rgb.fill(0xFF000000);
    rgb[used++] = kKey;
    // The start is noted before the shades are appended, so a ramp occupies first to first + size
    // - 1.
    auto add = [&](Ramp r, std::vector<QRgb> shades) {
      first[static_cast<int>(r)] = used;
      size[static_cast<int>(r)] = static_cast<int>(shades.size());
      for (QRgb c : shades) rgb[used++] = c | 0xFF000000;
    };
    for (const RampDef& d : kRamps) {
      std::vector<QRgb> shades;
      // With 16 shades the middle is index 7: 0..7 run from dark to mid in 7 steps, 8..15 on to
      // light in 8, and mid appears only once.
      const int half = (d.count - 1) / 2;  // index of the mid shade
      for (int i = 0; i < d.count; ++i) {
        if (i <= half)
          shades.push_back(Mix(d.dark, d.mid, i, half));
        else
          shades.push_back(Mix(d.mid, d.light, i - half, d.count - 1 - half));
      }
      add(d.ramp, shades);
    }
    std::vector<QRgb> w, sl, sd;
    for (int b : kWaterBlue) w.push_back(qRgb(0, 153, b));
    for (int b : kSandLightBlue) sl.push_back(qRgb(204, 153, b));
    for (int b : kSandDarkBlue) sd.push_back(qRgb(153, 102, b));
    add(Ramp::Water, w);
    add(Ramp::SandLight, sl);
    add(Ramp::SandDark, sd);
    // Plain colours must never read as ground or as the key.
    for (int i = 1; i < used; ++i) {
      // This test works because the terrain ramps are added after the plain ones; a plain ramp
      // added behind Water would escape the check.
      const bool terrainRamp = i >= first[static_cast<int>(Ramp::Water)];
      if (rgb[i] == kKey || (!terrainRamp && IsTerrainColour(rgb[i])))
        throw std::logic_error("palette entry collides with a reserved colour");
    }
    if (used > kPaletteSize) throw std::logic_error("palette overflow");
  }
};

// Built on the first call, so a palette error is thrown from whichever function first needs a
// colour.
const Table& T() {
  static const Table t;
  return t;
}

}  // namespace

bool IsTerrainColour(QRgb c) {
  const int r = qRed(c), g = qGreen(c);
  return (r == 0 && g == 153) || (r == 204 && g == 153) || (r == 153 && g == 102);
}

int RampSize(Ramp r) { return T().size[static_cast<int>(r)]; }

QColor Shade(Ramp r, int s) {
  const int n = RampSize(r);
  // Ramps lie side by side in the table, so an index past the end would pick a shade of another
  // family. Gray 20 becomes 15, its lightest.
  s = std::clamp(s, 0, n - 1);
  return QColor::fromRgb(T().rgb[T().first[static_cast<int>(r)] + s]);
}

QColor Ink() { return Shade(Ramp::Gray, 0); }
QColor White() { return Shade(Ramp::Gray, RampSize(Ramp::Gray) - 1); }
QColor KeyColor() { return QColor::fromRgb(kKey); }

const std::array<QRgb, kPaletteSize>& Palette() { return T().rgb; }

std::vector<uint8_t> ToIndices(const QImage& src, int* approximated) {
  int approx = 0;
  const QImage img = src.convertToFormat(QImage::Format_RGB32);
  const Table& t = T();
  std::unordered_map<QRgb, uint8_t> exact;
  // Running downwards lets the lowest index win if two entries share a colour. Key and terrain
  // colours are included, so drawing them exactly keeps their meaning.
  for (int i = t.used - 1; i >= 0; --i) exact[t.rgb[i] | 0xFF000000] = static_cast<uint8_t>(i);
  std::unordered_map<QRgb, uint8_t> near;
  auto nearest = [&](QRgb c) {
    int best = -1;
    long bestD = 0;
    for (int i = 1; i < t.used; ++i) {
      if (IsTerrainColour(t.rgb[i])) continue;
      const long dr = qRed(c) - qRed(t.rgb[i]), dg = qGreen(c) - qGreen(t.rgb[i]),
                 db = qBlue(c) - qBlue(t.rgb[i]);
      // Green differences weigh most and blue least: being off by 10 costs 400 in green, 300 in
      // red and 200 in blue.
      const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
      if (best < 0 || d < bestD) best = i, bestD = d;
    }
    return static_cast<uint8_t>(best);
  };
  std::vector<uint8_t> out(static_cast<size_t>(img.width()) * img.height());
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      // The top byte of an RGB32 pixel carries no meaning, so it is set to match the keys of the
      // map.
      const QRgb c = row[x] | 0xFF000000;
      auto e = exact.find(c);
      uint8_t idx;
      if (e != exact.end()) {
        idx = e->second;
      } else {
        ++approx;
        // The search runs once per distinct colour in a call, while approx still counts each
        // pixel.
        auto n = near.find(c);
        if (n == near.end()) n = near.emplace(c, nearest(c)).first;
        idx = n->second;
      }
      out[static_cast<size_t>(y) * img.width() + x] = idx;
    }
  }
  if (approximated) *approximated = approx;
  return out;
}

}  // namespace artgen
