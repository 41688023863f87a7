// The tip panel's and the credits box's look and places as CSS custom
// properties, so the page's style sheet draws them as every shell does.
#pragma once
#include <string>

namespace lw::web {

// Declarations such as "--parchment: #f3e5c0; --tip-left: 20; ..." (sizes in
// scene pixels, unitless; the style sheet multiplies them by the scale).
std::string PanelCss();

}  // namespace lw::web
