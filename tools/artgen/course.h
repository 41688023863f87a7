// Where the course's features lie; the storyboard and tests of the layout
// use the same numbers the picture is drawn from.
#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QRect>

namespace artgen::course {

constexpr int kSkyBottom = 64;     // sky above, distant trees below it
constexpr int kTreesBottom = 118;  // the rough starts under the tree line

QPainterPath WaterShape();
QPainterPath GreenShape();
QPainterPath FairwayShape();
// Bunkers: the one at the right edge first.
QPainterPath BunkerShape(int i);
constexpr int kBunkers = 3;

// Scenery shared with the title picture.
void PaintSky(QPainter& p, int bottom);
void PaintTreeLine(QPainter& p, int top);

}  // namespace artgen::course
