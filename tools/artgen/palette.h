// The one fixed palette every picture shares, and the mapping of drawn
// pixels onto it. Drawing code picks colours only from here, so every
// picture stays within 256 colours by construction.
#pragma once

#include <QColor>
#include <QImage>

#include <array>
#include <cstdint>
#include <vector>

namespace artgen {

// Families of shades, each ordered from darkest (0) to lightest.
enum class Ramp : int {
  Gray, Skin, Red, Blue, Navy, Green, Grass, Rough, Leaf, Sky, Water,
  SandLight, SandDark, Brown, Tan, Yellow, Orange, Purple, Pink, Teal, Steel,
  Olive, Plaid, Cream, Count
};

constexpr int kPaletteSize = 256;
constexpr QRgb kKey = 0xFFFF00FF;  // transparent colour of every sprite sheet

// Number of shades in a ramp.
int RampSize(Ramp r);
// Shade s of ramp r (clamped to the ramp); always an exact palette colour.
QColor Shade(Ramp r, int s);
// Named colours used everywhere.
QColor Ink();      // the dark outline
QColor White();
QColor KeyColor();

// The palette as 256 RGB entries (entry 0 is the key colour).
const std::array<QRgb, kPaletteSize>& Palette();

// True for the colours that mean water or sand on the course.
bool IsTerrainColour(QRgb c);

// Maps a drawn RGB32 picture onto palette indices. Colours that are not in
// the palette go to the nearest plain colour, never to the key or to a
// terrain colour, so stray blends cannot turn into transparency or ground.
// When approximated is given, it receives the number of pixels that were
// not exact palette colours.
std::vector<uint8_t> ToIndices(const QImage& img, int* approximated = nullptr);

}  // namespace artgen
