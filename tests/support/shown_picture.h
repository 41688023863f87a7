// What the tests that grab a window's real pixels share: the first pixel
// where the grab and a full redraw differ, and a test name from a case's.
#pragma once
#include <QImage>
#include <cctype>
#include <cstdint>
#include <string>

namespace lw::test {

// The first pixel where two pictures differ, ignoring the unused top byte;
// empty when they are equal.
inline std::string FirstDifference(const QImage& shown, const QImage& expected) {
  if (shown.size() != expected.size()) return "the sizes differ";
  for (int y = 0; y < shown.height(); ++y) {
    const auto* a = reinterpret_cast<const uint32_t*>(shown.constScanLine(y));
    const auto* b = reinterpret_cast<const uint32_t*>(expected.constScanLine(y));
    for (int x = 0; x < shown.width(); ++x)
      if ((a[x] ^ b[x]) & 0xFFFFFF) return "at " + std::to_string(x) + "," + std::to_string(y);
  }
  return {};
}

// A case's name as a test name: letters and digits, the rest '_'.
inline std::string TestName(std::string name) {
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

}  // namespace lw::test
