// Small stand-ins for the program's bitmap resources, so that the saver's run
// plays without the art: a one-colour course and a tiny sheet for every
// sprite (drawing clips a frame to its sheet).
#pragma once
#include <string_view>

#include "platform/gfx/resource.h"
#include "../support/dib_builder.h"

namespace lw::test {

inline void RegisterFixtureBitmaps() {
  using lw::testing::Bytes;
  static const Bytes course = [] {
    // Index 1 everywhere: a green that is neither water nor sand.
    constexpr int kW = 640, kH = 480;
    return lw::testing::MakeDib({kW, kH, 8, 1, 2}, {0xFF00FF, 0x30A030},
                                lw::testing::EncodeRle8(kW, kH, Bytes(kW * kH, 1)));
  }();
  static const Bytes sheet = [] {
    // 8 x 8: the key colour at the top-left, the rest one colour.
    Bytes pixels(64, 1);
    pixels[0] = 0;
    return lw::testing::MakeDib({8, 8, 8, 1, 2}, {0xFF00FF, 0x804020}, lw::testing::EncodeRle8(8, 8, pixels));
  }();
  static const bool once = [] {
    gfx::ProgramModule().Add("COURSE", gfx::RT_BITMAP, course);
    for (std::string_view name : {"BAG", "BALL", "BONE", "CATCH", "CHINA", "DANCE", "DIVOT", "DRIVE", "DROPBAG",
                                  "FISH", "FLAG", "GATOR", "GOPHER", "HSIGHT", "HWALK", "MINER", "NESSIE", "OIL",
                                  "PIPES", "PSCOPE", "PUTT", "SAND", "SBALL", "SHATTER", "STOMP", "STUFF", "TAKE"})
      gfx::ProgramModule().Add(name, gfx::RT_BITMAP, sheet);
    return true;
  }();
  (void)once;
}

}  // namespace lw::test
