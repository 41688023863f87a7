#include "scrn/tip_memos.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QPlainTextDocumentLayout>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextLayout>
#include <cmath>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <QTextOption>

#include "platform/io/tip_library.h"
#include "scrn/memo.h"

namespace lw {
namespace {

// Ink on parchment, with a dark frame around both memos as one panel.
constexpr const char* kPanel =
    "QPlainTextEdit { background: #f3e5c0; color: #3d2a14; border: 2px solid #7a5a2e; }";
constexpr const char* kTitleEdges =
    "QPlainTextEdit { border-bottom: 1px solid #c8ad74; border-top-left-radius: 8px;"
    " border-top-right-radius: 8px; padding: 0px 6px; color: #5b2c0c; }";
constexpr const char* kTextEdges =
    "QPlainTextEdit { border-top: none; border-bottom-left-radius: 8px;"
    " border-bottom-right-radius: 8px; padding: 0px 6px; }";

QFont PanelFont(int pixels, bool bold) {
  QFont f;
  f.setFamilies({"DejaVu Serif", "Liberation Serif", "Noto Serif", "serif"});
  f.setStyleHint(QFont::Serif);
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

}  // namespace

void StyleTipMemos(Memo* title, Memo* text) {
  title->setStyleSheet(QString(kPanel) + kTitleEdges);
  text->setStyleSheet(QString(kPanel) + kTextEdges);
  title->setFont(PanelFont(17, true));
  text->setFont(PanelFont(13, false));
  QTextOption centred(Qt::AlignHCenter);
  centred.setWrapMode(QTextOption::NoWrap);
  title->document()->setDefaultTextOption(centred);
  title->setLineWrapMode(QPlainTextEdit::NoWrap);
  QTextOption wrapped(Qt::AlignLeft);
  wrapped.setWrapMode(QTextOption::WordWrap);
  text->document()->setDefaultTextOption(wrapped);
  text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  title->document()->setDocumentMargin(2);
  text->document()->setDocumentMargin(2);
}

void SetTipTitle(Memo* title, const std::vector<std::string>& lines) {
  QStringList q;
  for (const auto& l : lines) q << QString::fromStdString(l);
  title->setPlainText(q.join('\n'));
}

void SetTipText(Memo* text, const std::string& tipText) {
  // The old edit control breaks lines at CR LF; here a line break is LF.
  text->setPlainText(QString::fromStdString(tipText).replace("\r\n", "\n"));
  FitTipText(text);
}

void FitTipText(Memo* text) {
  // The layout wraps at the viewport's width; a hidden memo may not have
  // been told its size yet.
  if (text->testAttribute(Qt::WA_PendingResizeEvent)) {
    QResizeEvent e(text->size(), text->size());
    QCoreApplication::sendEvent(text, &e);
    text->setAttribute(Qt::WA_PendingResizeEvent, false);
  }
  QTextDocument* doc = text->document();
  auto* layout = qobject_cast<QPlainTextDocumentLayout*>(doc->documentLayout());
  qreal lines = 0;
  int count = 0;
  for (QTextBlock b = doc->begin(); b.isValid() && count < kTipTextMaxLines; b = b.next()) {
    if (layout) layout->blockBoundingRect(b);  // lays the block out
    const QTextLayout* tl = b.layout();
    for (int i = 0; tl && i < tl->lineCount() && count < kTipTextMaxLines; ++i, ++count)
      lines += tl->lineAt(i).height();
  }
  if (count == 0) lines = QFontMetricsF(text->font()).height();
  // The frame, the document's margin above and below the lines, and the one
  // pixel under them that the text edit wants before it needs no scrolling.
  const int chrome = text->height() - text->contentsRect().height();
  const int height = chrome + static_cast<int>(std::ceil(lines + 2 * doc->documentMargin())) + 1;
  text->resize(text->width(), height);
}

void LoadTipIntoMemos(std::string_view tipPath, int16_t tip, Memo* title, Memo* text) {
  LoadTip(
      tipPath, tip, [title](const std::vector<std::string>& lines) { SetTipTitle(title, lines); },
      [text](const std::string& t) { SetTipText(text, t); });
}

}  // namespace lw
