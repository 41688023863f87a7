#include "scrn/image_view.h"

#include <QPainter>
#include <algorithm>

#include "scrn/scaling.h"

namespace lw {

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void ImageView::SetPicture(QImage picture) {
  picture_ = std::move(picture);
  resize(picture_.size() * scale_);
  update();
}

void ImageView::SetScale(int scale) {
  scale_ = std::max(scale, 1);
  resize(picture_.size() * scale_);
  update();
}

void ImageView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  if (scale_ == 1 || picture_.isNull()) {
    p.drawImage(0, 0, picture_);
    return;
  }
  // The one scaled copy of the frame, then a plain blit.
  ScaleImageNearest(picture_, scale_, shown_);
  p.drawImage(0, 0, shown_);
}

}  // namespace lw
