// Poses shared by the golfer's sheets: standing, walking, and the carried bag.
#pragma once

#include "golfer.h"

#include <QPainter>

namespace artgen {

constexpr double kGolferX = 33;  // his middle in an 85-pixel frame (the ball lies at 29.5)
constexpr double kGround = 95;   // the soles of his shoes

// Standing upright, arms hanging.
GolferPose Stand(Facing f, double x = kGolferX);
// One of the four walking frames (0..3) facing f, at x.
GolferPose Walk(Facing f, int phase, double x = kGolferX);
// Arms hanging at his sides for the pose as it stands.
void HangArms(GolferPose& g, double swing = 0);
// The bag on his shoulder, behind or in front of him depending on how he faces.
void DrawCarriedBag(QPainter& p, const GolferPose& g, bool front);
bool BagInFront(Facing f);
// Draws a frame of him carrying the bag.
void DrawWithBag(QPainter& p, const GolferPose& g);

}  // namespace artgen

namespace artgen {

// The same pose seen in a mirror about the vertical line x = axis.
GolferPose Mirror(const GolferPose& g, double axis);
// Stars circling a dazed head; k turns them.
void DrawStars(QPainter& p, QPointF head, int k);

}  // namespace artgen
