#include "scrn/panel_style.h"

#include <QStringList>

namespace lw {

QFont PanelFont(int pixels, bool bold) {
  QFont f;
  f.setFamilies({"DejaVu Serif", "Liberation Serif", "Noto Serif", "serif"});
  f.setStyleHint(QFont::Serif);
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

QString CssColour(look::Colour c) {
  return QString::asprintf("#%02x%02x%02x", unsigned{c.r}, unsigned{c.g}, unsigned{c.b});
}

QString PanelStyleSheet(look::Colour ink, const QString& edges) {
  return QString("QPlainTextEdit { background: %1; color: %2; border: %3px solid %4; %5 }")
      .arg(CssColour(look::kParchment), CssColour(ink))
      .arg(look::kFrameWidth)
      .arg(CssColour(look::kFrame), edges);
}

}  // namespace lw
