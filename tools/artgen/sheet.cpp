/*
 * Allocates one bitmap for all the frames and hands out painters that draw straight into it, each
 * shifted to its own band.
 */
#include "sheet.h"

#include "palette.h"

namespace artgen {

Sheet::Sheet(const PictureInfo& info)
    : img_(info.width, info.height(), QImage::Format_RGB32), fh_(info.frameHeight), frames_(info.frames) {
  img_.fill(info.sprite ? KeyColor() : Ink());
}

std::unique_ptr<QPainter> Sheet::Frame(int i) {
  auto p = CrispPainter(img_);
  // Counted up from the bottom: in a 420-row image with 70-row frames, frame 0 starts at row 350.
  const int top = img_.height() - (i + 1) * fh_;
  p->translate(0, top);
  p->setClipRect(0, 0, img_.width(), fh_);
  return p;
}

std::unique_ptr<QPainter> CrispPainter(QImage& img) {
  auto p = std::make_unique<QPainter>(&img);
  p->setRenderHint(QPainter::Antialiasing, false);
  p->setRenderHint(QPainter::TextAntialiasing, false);
  p->setRenderHint(QPainter::SmoothPixmapTransform, false);
  return p;
}

}  // namespace artgen
