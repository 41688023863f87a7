#include "scrn/scaling.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/gfx/scaling.h"
#include "scrn/image_view.h"
#include "scrn/memo.h"
#include "scrn/scrn_frm.h"

namespace lw {

int scaleSetting = 0;
int screenScale = 1;
std::function<void()> wipeStepShown;

namespace {
constexpr int kSceneWidth = 640;
constexpr int kSceneHeight = 480;
}  // namespace

ViewScale ScaleForArea(QSize physical, int setting) {
  ViewScale v;
  const int w = std::max(physical.width(), 1), h = std::max(physical.height(), 1);
  if (w < kSceneWidth || h < kSceneHeight) {
    v.scale = 0;
    v.shrink = std::min(double(w) / kSceneWidth, double(h) / kSceneHeight);
    v.logical = QSize(int(std::ceil(w / v.shrink)), int(std::ceil(h / v.shrink)));
    v.offset = QPoint(0, 0);
    return v;
  }
  v.scale = gfx::ChooseScale(w, h, setting, kSceneWidth, kSceneHeight);
  v.logical = QSize(std::max(w / v.scale, 1), std::max(h / v.scale, 1));
  v.offset = QPoint((w - v.logical.width() * v.scale) / 2, (h - v.logical.height() * v.scale) / 2);
  return v;
}

void PresentScaled(const QImage& contents, const ViewScale& v, QSize physical, QImage& out) {
  if (out.size() != physical || out.format() != QImage::Format_RGB32)
    out = QImage(physical, QImage::Format_RGB32);
  out.fill(Qt::black);
  const QImage src = contents.format() == QImage::Format_RGB32 ? contents
                                                              : contents.convertToFormat(QImage::Format_RGB32);
  if (v.scale >= 1) {
    // Whatever of the scaled contents fits the area.
    const int w = std::min(src.width(), (physical.width() - v.offset.x()) / v.scale);
    const int h = std::min(src.height(), (physical.height() - v.offset.y()) / v.scale);
    if (w <= 0 || h <= 0) return;
    const int dstStride = int(out.bytesPerLine() / 4);
    auto* dst = reinterpret_cast<uint32_t*>(out.bits()) + v.offset.y() * dstStride + v.offset.x();
    gfx::ScaleNearest(reinterpret_cast<const uint32_t*>(src.constBits()), w, h, int(src.bytesPerLine() / 4),
                      v.scale, dst, dstStride);
    return;
  }
  QPainter p(&out);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRectF(0, 0, src.width() * v.shrink, src.height() * v.shrink), src);
}

namespace {

// A memo's size and font at scale 1, kept on the memo the first time.
void ScaleMemo(Memo* m, int scale) {
  if (!m->property("lwBaseSize").isValid()) {
    m->setProperty("lwBaseSize", m->size());
    m->setProperty("lwBaseFont", m->font());
  }
  const QSize size = m->property("lwBaseSize").toSize();
  QFont font = m->property("lwBaseFont").value<QFont>();
  if (font.pixelSize() > 0)
    font.setPixelSize(font.pixelSize() * scale);
  else
    font.setPointSizeF(font.pointSizeF() * scale);
  m->setFont(font);
  m->resize(size * scale);
}

}  // namespace

void ApplyScreenScale(TScrnFrm& frm, QSize screen) {
  screenScale = gfx::ChooseScale(screen.width(), screen.height(), scaleSetting, kSceneWidth, kSceneHeight);
  frm.imgGolfGreen->SetScale(screenScale);
  frm.imgTitle->SetScale(screenScale);
  ScaleMemo(frm.TipTitle, screenScale);
  ScaleMemo(frm.TipText, screenScale);
  ScaleMemo(frm.Credits, screenScale);
}

void ScaleImageNearest(const QImage& picture, int scale, QImage& out) {
  const QImage src = picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
  const QSize size = src.size() * scale;
  if (out.size() != size || out.format() != QImage::Format_RGB32) out = QImage(size, QImage::Format_RGB32);
  gfx::ScaleNearest(reinterpret_cast<const uint32_t*>(src.constBits()), src.width(), src.height(),
                    int(src.bytesPerLine() / 4), scale, reinterpret_cast<uint32_t*>(out.bits()),
                    int(out.bytesPerLine() / 4));
}

}  // namespace lw
