// The core's panel look (saver/panel_look.h) in Qt's terms: the serif font
// at a pixel size, and the memo's style sheet with parchment, ink and frame.
#pragma once
#include <QFont>
#include <QString>

#include "saver/panel_look.h"

namespace lw {

QFont PanelFont(int pixels, bool bold);
// "#rrggbb".
QString CssColour(look::Colour c);
// A memo on parchment in the frame, with `ink`; `edges` adds the memo's own
// rules (corners, borders, padding).
QString PanelStyleSheet(look::Colour ink, const QString& edges);

}  // namespace lw
