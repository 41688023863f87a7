// Scene arithmetic: single-precision variables are stored as float after
// their expression is evaluated in double; 16-bit integers wrap around.
#pragma once
#include <cstdint>

#include "platform/runtime.h"

namespace lw {

// The value of an expression, stored into a single-precision variable.
constexpr float Single(double v) { return static_cast<float>(v); }

// Single-precision constants, as the scene compares and multiplies with them.
constexpr double kDrag = static_cast<double>(0.96f);
constexpr double kRestSpeed = static_cast<double>(0.33f);
constexpr double kHoledSpeed = static_cast<double>(0.4f);

// Terrain codes: the low 16 bits of the course colour 0x00BBGGRR.
constexpr uint16_t kSandLight = 0x99CC;
constexpr uint16_t kSandDark = 0x6699;
constexpr uint16_t kWater = 0x9900;

constexpr int16_t TerrainCode(uint32_t colour) { return Wrap16(colour & 0xFFFFu); }
constexpr bool IsSand(int16_t code) {
  const auto u = static_cast<uint16_t>(code);
  return u == kSandLight || u == kSandDark;
}
constexpr bool IsWater(int16_t code) { return static_cast<uint16_t>(code) == kWater; }

}  // namespace lw
