// Clips a block transfer to its destination and source surfaces.
#pragma once
#include <algorithm>
#include <cstdint>

namespace lw::gfx {

// Trims the transfer of w x h from (sx, sy) in a source of sourceW x sourceH
// to (x, y) in a destination of destW x destH to what lies inside both;
// false when nothing is left.
inline bool ClipTransfer(int destW, int destH, int& x, int& y, int& w, int& h, int sourceW, int sourceH, int& sx,
                         int& sy) {
  if (w <= 0 || h <= 0) return false;
  const int64_t left = std::max<int64_t>({0, -int64_t{x}, -int64_t{sx}});
  const int64_t top = std::max<int64_t>({0, -int64_t{y}, -int64_t{sy}});
  const int64_t right = std::min<int64_t>({int64_t{w}, int64_t{destW} - x, int64_t{sourceW} - sx});
  const int64_t bottom = std::min<int64_t>({int64_t{h}, int64_t{destH} - y, int64_t{sourceH} - sy});
  if (right <= left || bottom <= top) return false;
  x = static_cast<int>(x + left), sx = static_cast<int>(sx + left);
  y = static_cast<int>(y + top), sy = static_cast<int>(sy + top);
  w = static_cast<int>(right - left), h = static_cast<int>(bottom - top);
  return true;
}

}  // namespace lw::gfx
