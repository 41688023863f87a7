// The saver's plain sizes and points, to and from the toolkit's.
#pragma once
#include <QPoint>
#include <QSize>

#include "saver/geometry.h"

namespace lw {

inline Size ToSize(QSize s) { return {s.width(), s.height()}; }
inline QSize ToQSize(Size s) { return {s.width, s.height}; }
inline Point ToPoint(QPoint p) { return {p.x(), p.y()}; }
inline QPoint ToQPoint(Point p) { return {p.x, p.y}; }

}  // namespace lw
