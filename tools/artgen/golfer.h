// Our golfer: a stout fellow in a red cap with a pompom, a mustard sweater,
// plum plus-fours, argyle socks and two-tone shoes. A pose says where his
// feet, hips and hands are and which way he faces; DrawGolfer does the rest.
#pragma once

#include <QPainter>
#include <QPointF>

namespace artgen {

enum class Facing { S, SE, E, NE, N, NW, W, SW };

enum class Face { Normal, Happy, Angry, Dazed, Puff, Squint, Surprised };

enum class Club { None, Putter, Driver, Rod };

struct GolferPose {
  Facing facing = Facing::S;
  QPointF footL{48, 95}, footR{36, 95};  // his left and right foot (ground points)
  QPointF hip{42, 70};                   // middle of the hips
  double lean = 0;                       // shoulders shifted this far right of the hips
  double stoop = 0;                      // shoulders lowered towards the hips
  QPointF handL{58, 66}, handR{26, 66};  // his hands
  bool handLBehind = false, handRBehind = false;
  double headTilt = 0;  // head shifted sideways
  double headDrop = 0;  // head lowered (looking down)
  Face face = Face::Normal;
  bool soot = false;     // blackened by a bang
  double capLift = 0;    // cap raised off his head
  bool capOff = false;
  Club club = Club::None;
  QPointF clubHead{0, 0};  // where the club's head is; the grip is in his hands
  bool clubBehind = false;  // shaft drawn behind the body
  double clubFace = 1;      // +1: club head points right, -1: left
  QPointF rodTip{0, 0};     // the fishing rod: grip in his hands, tip here
};

// Draws the golfer in his pose; coordinates are those of his frame.
void DrawGolfer(QPainter& p, const GolferPose& pose);

// The shoulders and the head centre the pose gives (hands are placed from these).
QPointF ShoulderL(const GolferPose& pose);
QPointF ShoulderR(const GolferPose& pose);
QPointF HeadCentre(const GolferPose& pose);

}  // namespace artgen
