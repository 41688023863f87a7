#include "scrn/tip_panel.h"

#include <QPainter>
#include <QWidget>

namespace lw {
namespace {

// The window's updates are off while its pictures go straight to the
// screen, and a widget without updates does not draw its children; this
// lifts that for the one render, without scheduling any repaint.
class UpdatesForRender {
public:
  explicit UpdatesForRender(QWidget* w) {
    QList<QWidget*> all = w->findChildren<QWidget*>();
    all.prepend(w);
    for (QWidget* c : all)
      if (c->testAttribute(Qt::WA_UpdatesDisabled)) {
        c->setAttribute(Qt::WA_UpdatesDisabled, false);
        lifted_.push_back(c);
      }
  }
  ~UpdatesForRender() {
    for (QWidget* c : lifted_) c->setAttribute(Qt::WA_UpdatesDisabled, true);
  }

private:
  QList<QWidget*> lifted_;
};

PlacedImage Render(QWidget* a, QWidget* b, QImage::Format format, QWidget::RenderFlags flags) {
  const QRect area = a->geometry().united(b->geometry());
  QImage image(area.size(), format);
  image.fill(format == QImage::Format_RGB32 ? Qt::black : Qt::transparent);
  for (QWidget* w : {a, b}) {
    UpdatesForRender lift(w);
    w->render(&image, w->pos() - area.topLeft(), QRegion(), flags);
  }
  return {image, area.topLeft()};
}

}  // namespace

PlacedImage RenderTipPanel(QWidget* title, QWidget* text) {
  return Render(title, text, QImage::Format_ARGB32_Premultiplied, QWidget::DrawChildren);
}

PlacedImage RenderTitleScreen(QWidget* picture, QWidget* credits) {
  return Render(picture, credits, QImage::Format_RGB32, QWidget::DrawChildren | QWidget::DrawWindowBackground);
}

}  // namespace lw
