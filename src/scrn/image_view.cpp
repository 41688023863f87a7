#include "scrn/image_view.h"

#include <QPainter>

namespace lw {

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void ImageView::SetPicture(QImage picture) {
  picture_ = std::move(picture);
  resize(picture_.size());
  update();
}

void ImageView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  p.drawImage(0, 0, picture_);
}

}  // namespace lw
