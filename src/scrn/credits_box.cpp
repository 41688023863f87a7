#include "scrn/credits_box.h"

#include <QTextDocument>
#include <QTextOption>

#include "scrn/memo.h"
#include "scrn/panel_style.h"

namespace lw {

void SetUpCredits(Memo* credits) {
  credits->resize(look::kCreditsSize.width, look::kCreditsSize.height);
  // The same parchment as the tip panel, so the two screens belong together.
  credits->setStyleSheet(
      PanelStyleSheet(look::kInk, QString("border-radius: %1px;").arg(look::kCornerRadius)));
  credits->setFont(PanelFont(look::kCreditsPixels, false));
  credits->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
  credits->document()->setDocumentMargin(look::kCreditsMargin);
  credits->setPlainText(look::kCreditsText);
}

}  // namespace lw
