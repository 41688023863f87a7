#include "scrn/credits_box.h"

#include <QFont>
#include <QTextDocument>
#include <QTextOption>

#include "scrn/memo.h"

namespace lw {

void SetUpCredits(Memo* credits) {
  credits->resize(250, 76);
  // The same parchment as the tip panel, so the two screens belong together.
  credits->setStyleSheet(
      "QPlainTextEdit { background: #f3e5c0; color: #3d2a14; border: 2px solid #7a5a2e;"
      " border-radius: 8px; }");
  QFont f;
  f.setFamilies({"DejaVu Serif", "Liberation Serif", "Noto Serif", "serif"});
  f.setStyleHint(QFont::Serif);
  f.setPixelSize(13);
  credits->setFont(f);
  credits->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
  credits->document()->setDocumentMargin(6);
  credits->setPlainText("Linkwise 1.0\nCartoon golf for idle screens\nMade by the Linkwise developers");
}

}  // namespace lw
