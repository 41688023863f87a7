// How many tips the library holds: tip numbers run 0 .. kTipCount - 1.
#pragma once

namespace lw {

inline constexpr int kTipCount = 1067;

}  // namespace lw
