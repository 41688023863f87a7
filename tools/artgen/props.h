// The golfer's things: his bag, the ball, the divot, the flag and the items
// he pulls out of the bag.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>

namespace artgen {

// The bag as it stands on the course, its 33 x 55 box with the top-left
// corner at the painter's origin. Carried bags are drawn with a transform.
void DrawBag(QPainter& p);
// The bag on a transparent picture, for drawing it turned: the picture is
// drawn without smoothing, so its edges stay crisp when rotated.
const QImage& BagPicture();

// Where the STUFF items are held: the grip point in an item's frame.
constexpr QPointF kItemGrip{40, 51};
// The golfer's hand in his frame for the TAKE frames: frame 0, 1, and 2 on.
QPointF ItemHand(int takeFrame);

}  // namespace artgen
