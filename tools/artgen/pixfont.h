// A small block font of our own (5 x 7 cells), so that lettering never
// depends on the fonts a machine happens to have.
#pragma once

#include <QColor>
#include <QPainter>
#include <string_view>

namespace artgen {

// Draws text with each font pixel as a scale x scale square; returns the
// width drawn. Unknown characters draw as blanks.
int DrawBlockText(QPainter& p, int x, int y, std::string_view text, int scale, QColor c);
int BlockTextWidth(std::string_view text, int scale);

}  // namespace artgen
