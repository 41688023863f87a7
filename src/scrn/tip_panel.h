// The tip panel and the title screen as pictures: their widgets laid out by
// Qt and drawn once into an image, for a view that puts pixels on the
// window itself. The memos never paint on the screen then.
#pragma once
#include <QImage>
#include <QPoint>

class QWidget;

namespace lw {

struct PlacedImage {
  QImage image;
  QPoint at;  // in the parent widget's pixels
};

// The title memo over the text memo, premultiplied ARGB: transparent where
// the panel's rounded corners let the course show through.
PlacedImage RenderTipPanel(QWidget* title, QWidget* text);
// The title picture with the credits box on it, on black.
PlacedImage RenderTitleScreen(QWidget* picture, QWidget* credits);

}  // namespace lw
