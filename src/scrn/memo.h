// A read-only text component: no scroll bars, no caret, no focus, and the
// mouse cursor of the window it sits in.
#pragma once
#include <QPlainTextEdit>

namespace lw {

class Memo : public QPlainTextEdit {
  Q_OBJECT
public:
  explicit Memo(QWidget* parent = nullptr);

protected:
  // The text never scrolls; the wheel goes to the window.
  void wheelEvent(QWheelEvent* e) override;
};

}  // namespace lw
