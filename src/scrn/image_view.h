// A picture component: a widget that shows a QImage at its top-left corner.
#pragma once
#include <QImage>
#include <QWidget>

namespace lw {

class ImageView : public QWidget {
  Q_OBJECT
public:
  explicit ImageView(QWidget* parent = nullptr);
  // The picture; the widget takes its size.
  void SetPicture(QImage picture);
  QImage& Picture() { return picture_; }
  const QImage& Picture() const { return picture_; }
  // Shows the picture at a whole-number scale with nearest-neighbour pixels;
  // the widget takes the scaled size.
  void SetScale(int scale);
  int Scale() const { return scale_; }
  // Frees the scaled copy kept for the next paint (a picture drawn once).
  void DropScaledCopy() { shown_ = QImage(); }

protected:
  void paintEvent(QPaintEvent*) override;

private:
  QImage picture_;
  int scale_ = 1;
  QImage shown_;  // the scaled copy that reaches the screen
};

}  // namespace lw
