// The ball flying at the viewer, growing frame by frame, and the cracked
// glass it leaves. The glass is placed 70 left and 50 up of the last ball
// frame, so its impact point (105, 85) is the ball's middle.
#include "art.h"
#include "draw_util.h"
#include "palette.h"
#include "sheet.h"

#include <cmath>
#include <vector>

namespace artgen {

QImage DrawScreenBall(const PictureInfo& info) {
  Sheet sheet(info);
  const double radii[6] = {4, 7, 11, 16, 22, 30};
  for (int f = 0; f < 6; ++f) {
    auto p = sheet.Frame(f);
    const QPointF c(35, 35);
    const double r = radii[f];
    Blob(*p, c, r, r, Shade(Ramp::Gray, 14), Ink());
    // Shade, dimples and one highlight.
    p->save();
    QPainterPath clip;
    clip.addEllipse(c, r, r);
    p->setClipPath(clip, Qt::IntersectClip);
    // The shaded side: what the lit disc, set up and left, does not cover.
    p->fillRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Shade(Ramp::Gray, 11));
    Spot(*p, c + QPointF(-r * 0.18, -r * 0.18), r * 0.95, r * 0.95, Shade(Ramp::Gray, 14));
    if (r >= 7) {
      const double step = r / 3.2;
      for (double y = -r; y <= r; y += step)
        for (double x = -r + std::fmod(y + r, 2 * step) / 2; x <= r; x += step) {
          const QPointF d = c + QPointF(x, y);
          if (std::hypot(x, y) < r - 2) Spot(*p, d, r / 18 + 0.6, r / 18 + 0.6, Shade(Ramp::Gray, 9));
        }
    }
    p->restore();
    p->setPen(QPen(Ink(), 1));
    p->setBrush(Qt::NoBrush);
    p->drawEllipse(c, r, r);
    Spot(*p, c + QPointF(-r * 0.4, -r * 0.4), r * 0.25 + 0.5, r * 0.2 + 0.5, White());
    // Speed lines behind it.
    if (f < 5)
      for (int i = 0; i < 4; ++i) {
        const double a = 200 + i * 45;
        Line(*p, Polar(c, a, r + 3), Polar(c, a, r + 3 + (6 - f)), Shade(Ramp::Gray, 13));
      }
  }
  return sheet.Take();
}

QImage DrawShatter(const PictureInfo& info) {
  Sheet sheet(info);
  auto p = sheet.Frame(0);
  const QPointF c(105, 85);
  Scatter rnd(7);
  // Jagged cracks running out from the impact point, and rings joining them.
  const int spokes = 11;
  std::vector<std::vector<QPointF>> rays;
  for (int i = 0; i < spokes; ++i) {
    std::vector<QPointF> ray{c};
    const double a = i * 360.0 / spokes + rnd.Next(20);
    double len = 0;
    const double max = 60 + rnd.Next(40);
    while (len < max) {
      len += 10 + rnd.Next(10);
      ray.push_back(Polar(c, a + rnd.Next(16) - 8, len));
    }
    rays.push_back(ray);
  }
  auto crack = [&](QPointF a, QPointF b) {
    Line(*p, a + QPointF(1, 1), b + QPointF(1, 1), Shade(Ramp::Navy, 2));
    Line(*p, a, b, White());
  };
  for (const auto& ray : rays)
    for (size_t k = 1; k < ray.size(); ++k) crack(ray[k - 1], ray[k]);
  for (size_t ring = 1; ring <= 3; ++ring)
    for (int i = 0; i < spokes; ++i) {
      const auto& a = rays[i];
      const auto& b = rays[(i + 1) % spokes];
      if (a.size() > ring && b.size() > ring && rnd.Next(4) != 0) crack(a[ring], b[ring]);
    }
  // A starred hole in the middle.
  QPolygonF hole;
  for (int i = 0; i < 12; ++i) hole << Polar(c, i * 30, i % 2 ? 4 : 9);
  Poly(*p, hole, Shade(Ramp::Sky, 11), Shade(Ramp::Navy, 2));
  Spot(*p, c, 3, 3, White());
  return sheet.Take();
}

}  // namespace artgen
