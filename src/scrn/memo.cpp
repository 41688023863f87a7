#include "scrn/memo.h"

#include <QWheelEvent>

namespace lw {

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setTextInteractionFlags(Qt::NoTextInteraction);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusPolicy(Qt::NoFocus);
  setContextMenuPolicy(Qt::NoContextMenu);
  setCursorWidth(0);
  setMouseTracking(true);
  viewport()->setMouseTracking(true);
  // The text edit gives its viewport a cursor of its own; the window's
  // cursor (hidden while the saver runs) must show through.
  viewport()->unsetCursor();
}

void Memo::wheelEvent(QWheelEvent* e) { e->ignore(); }

}  // namespace lw
