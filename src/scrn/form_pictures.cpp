/*
 * Supplies the course, title and logo pictures, each taken from the program's bitmap resources by
 * name. ResourcePicture returns a null image when a resource is absent or cannot be decoded, and
 * the three callers then fall back to a picture painted here. Callers therefore always get
 * something to show and need no error handling for a bad resource.
 */
#include "scrn/form_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "bitmap_resources.h"
#include "platform/gfx/dib.h"
#include "platform/gfx/resource.h"

namespace lw {
namespace {

// Later shapes cover earlier ones, so the order runs from the ground up: fairway, green, hazards,
// cup, flag.
QImage DrawnCourse() {
  QImage img(640, 480, QImage::Format_RGB32);
  img.fill(QColor(58, 140, 52));  // rough
  QPainter p(&img);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(92, 178, 72));  // fairway
  p.drawEllipse(QRect(60, 120, 520, 300));
  p.setBrush(QColor(120, 200, 90));  // green
  p.drawEllipse(QRect(380, 150, 170, 110));
  p.setBrush(QColor(226, 208, 150));  // bunker
  p.drawEllipse(QRect(150, 330, 130, 60));
  p.setBrush(QColor(50, 110, 200));  // pond
  p.drawEllipse(QRect(420, 320, 170, 100));
  p.setBrush(Qt::black);  // cup
  p.drawEllipse(QRect(462, 200, 8, 5));
  p.setPen(QPen(Qt::white, 2));
  p.drawLine(466, 202, 466, 150);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(220, 40, 40));
  p.drawPolygon(QPolygon({{467, 150}, {495, 158}, {467, 166}}));
  return img;
}

QImage DrawnTitle() {
  QImage img(640, 480, QImage::Format_RGB32);
  QPainter p(&img);
  QLinearGradient sky(0, 0, 0, 300);
  sky.setColorAt(0, QColor(70, 130, 220));
  sky.setColorAt(1, QColor(170, 210, 250));
  p.fillRect(img.rect(), sky);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 160, 60));
  p.drawEllipse(QRect(-200, 280, 700, 400));
  p.setBrush(QColor(90, 180, 70));
  p.drawEllipse(QRect(250, 300, 700, 400));
  QFont f("Sans", 64, QFont::Black);
  QPainterPath text;
  text.addText(0, 0, f, "Linkwise");
  QRectF b = text.boundingRect();
  // Text is laid out from its baseline, so the path is moved by its measured centre to sit around
  // (320, 170) whatever font is found.
  text.translate(320 - b.center().x(), 170 - b.center().y());
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(30, 40, 60), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(255, 245, 200));
  p.drawPath(text);
  p.setPen(QPen(QColor(30, 40, 60), 2));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(120, 360), 14, 14);  // a ball on the hill
  return img;
}

}  // namespace
}  // namespace lw

namespace lw {

QImage ResourcePicture(const char* name) {
  gfx::ResourceModule& module = gfx::ProgramModule();
  // COURSE serves as the probe for whether the bitmaps are registered; once it is found, later
  // calls skip the registration.
  if (!gfx::FindResource(module, "COURSE", gfx::RT_BITMAP)) res::RegisterBitmaps(module);
  const gfx::ResourceInfo info = gfx::FindResource(module, name, gfx::RT_BITMAP);
  if (!info) return {};
  try {
    // The QImage built from s only borrows its pixels, and s dies on return, so copy() is needed
    // to give the result its own memory.
    const gfx::Surface s = gfx::DecodePackedDib(info->data);
    // Colour pixels are 0x00RRGGBB with stride = width, as RGB32 wants them.
    return QImage(reinterpret_cast<const uchar*>(s.Pixels()), s.Width(), s.Height(), s.Width() * 4,
                  QImage::Format_RGB32)
        .copy();
  } catch (const std::exception&) {
    // A damaged bitmap counts as a missing one, which leads callers to their drawing.
    return {};
  }
}

QImage CoursePicture() {
  QImage img = ResourcePicture("COURSE");
  return img.isNull() ? DrawnCourse() : img;
}

QImage TitlePicture() {
  QImage img = ResourcePicture("TITLE");
  return img.isNull() ? DrawnTitle() : img;
}

QImage LogoPicture() {
  QImage img = ResourcePicture("LOGO");
  // The drawn title is 640 x 480, so 128 x 96 is exactly a fifth of it and keeps its shape.
  return img.isNull() ? DrawnTitle().scaled(128, 96, Qt::KeepAspectRatio, Qt::SmoothTransformation) : img;
}

}  // namespace lw
