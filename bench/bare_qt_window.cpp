// The floor of any Qt shell: a full-screen Qt 6 Widgets window that repaints
// a 640 x 480 picture centred on it ten times a second, through update() and
// paintEvent. bench_cpu.sh runs it beside the saver.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
public:
  BareWindow() : picture_(640, 480, QImage::Format_RGB32) {
    auto* t = new QTimer(this);
    connect(t, &QTimer::timeout, this, [this] {
      // Something changes in every frame, as in a running scene.
      picture_.fill(QColor::fromHsv((++frame_ * 7) % 360, 120, 200));
      update(QRect(Centred(), picture_.size()));
    });
    t->start(100);
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.drawImage(Centred(), picture_);
  }

private:
  QPoint Centred() const { return QPoint((width() - picture_.width()) / 2, (height() - picture_.height()) / 2); }
  QImage picture_;
  int frame_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  BareWindow w;
  w.showFullScreen();
  return app.exec();
}
