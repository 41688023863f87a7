#include "scrn/tip_memos.h"

#include <QString>
#include <QStringList>

#include "platform/tips/tip_library.h"
#include "scrn/memo.h"

namespace lw {

void LoadTipIntoMemos(std::string_view tipPath, int16_t tip, Memo* title, Memo* text) {
  LoadTip(
      tipPath, tip,
      [title](const std::vector<std::string>& lines) {
        QStringList q;
        for (const auto& l : lines) q << QString::fromStdString(l);
        title->setPlainText(q.join('\n'));
      },
      [text](const std::string& t) { text->setPlainText(QString::fromStdString(t)); });
}

}  // namespace lw
