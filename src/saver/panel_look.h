// How the tip panel and the title screen's credits box look, the same in
// every shell: ink on parchment in a dark frame with rounded corners, the
// tip's title (bold) over its text, separated by a light rule. Sizes and
// font sizes are in scene pixels, before the screen's scale; each shell
// picks its own serif font.
#pragma once
#include <cstdint>

#include "saver/geometry.h"

namespace lw::look {

struct Colour {
  uint8_t r, g, b;
};

inline constexpr Colour kParchment{0xf3, 0xe5, 0xc0};
inline constexpr Colour kInk{0x3d, 0x2a, 0x14};
inline constexpr Colour kTitleInk{0x5b, 0x2c, 0x0c};
inline constexpr Colour kFrame{0x7a, 0x5a, 0x2e};
inline constexpr Colour kRule{0xc8, 0xad, 0x74};

inline constexpr int kFrameWidth = 2;
inline constexpr int kRuleWidth = 1;
inline constexpr int kCornerRadius = 8;
// Between the frame and the text: the memo's padding, then the document's margin.
inline constexpr int kPadding = 6;
inline constexpr int kMargin = 2;

// The tip panel: a title line over a text of up to six wrapped lines, which
// hold the longest text tipc accepts.
inline constexpr Size kTipTitleSize{600, 32};
inline constexpr Size kTipTextSize{600, 104};
inline constexpr int kTipTextMaxLines = 6;
inline constexpr int kTipTitlePixels = 17;  // bold
inline constexpr int kTipTextPixels = 13;

// The credits box in the title picture's bottom-right corner, its lines centred.
inline constexpr Size kCreditsSize{250, 76};
inline constexpr int kCreditsPixels = 13;
inline constexpr int kCreditsMargin = 6;
inline constexpr const char* kCreditsText =
    "Linkwise 1.0\nCartoon golf for idle screens\nMade by the Linkwise developers";

}  // namespace lw::look
