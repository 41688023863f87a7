/*
 * Builds a window's pixels from the title, or from the scene with the tip panel, and hands them in
 * chunks to a PixelTarget: Begin lends a buffer, the code fills it, Put sends it. SetTransform has
 * to come first, since Repaint sends nothing while the physical size is empty. After that the Show
 * methods and SetPanel store their picture and send the area it touches, and Expose events come in
 * through Repaint. At a scale factor of 1 or more each source pixel becomes a whole block; below 1
 * PutShrunk redraws the full window instead.
 */
#include "scrn/direct_view.h"

#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/scaling.h"
#include "scrn/qt_geometry.h"
#include "scrn/scaling.h"
#include "scrn/wayland_put.h"
#include "scrn/xcb_put.h"

namespace lw {
namespace {

xcb_connection_t* Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

void WatchExposure(xcb_connection_t* c, xcb_window_t w) {
  std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> a(
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr), &std::free);
  // Setting the event mask replaces this client's whole mask for the window, so the bits already
  // selected are read first and kept.
  const uint32_t mask = (a ? a->your_event_mask : 0) | XCB_EVENT_MASK_EXPOSURE;
  xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &mask);
}

// Pixels x0..x1 of a row of a picture whose column 0 lies at `origin`, each
// source pixel `block` wide; x0 >= origin.
void SampleSpan(const uint32_t* src, int origin, int block, int x0, int x1, uint32_t* out) {
  // With origin 10, block 3 and x0 15, sx is 1 and phase 2: one more pixel of column 1 is written,
  // then column 2 begins. Counting the phase spares a division for each pixel.
  int sx = (x0 - origin) / block, phase = (x0 - origin) % block;
  for (int x = x0; x < x1; ++x) {
    *out++ = src[sx];
    if (++phase == block) phase = 0, ++sx;
  }
}

}  // namespace

uint32_t BlendOver(uint32_t src, uint32_t dst) {
  const uint32_t a = src >> 24;
  if (a == 255) return src;
  if (a == 0) return dst;
  // Since src is premultiplied, only dst is weighted, by 255 - a; adding 127 rounds to nearest.
  // With a = 128, s = 100 and d = 200 this gives 100 + (200 * 127 + 127) / 255 = 200. The cap at
  // 255 keeps a channel from spilling into its neighbour.
  const uint32_t keep = 255 - a;
  uint32_t out = 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    const uint32_t s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
    out |= std::min<uint32_t>(s + (d * keep + 127) / 255, 255) << shift;
  }
  return out;
}

std::unique_ptr<DirectView> DirectView::ForWindow(uint64_t window, bool watchExposure) {
  xcb_connection_t* c = Connection();
  if (!c || !window) return nullptr;
  auto put = XcbPut::ForWindow(c, static_cast<xcb_window_t>(window));
  if (!put) return nullptr;
  // Asked for only once the target exists, so a window that cannot be drawn on keeps its event
  // mask.
  if (watchExposure) WatchExposure(c, static_cast<xcb_window_t>(window));
  return std::unique_ptr<DirectView>(new DirectView(static_cast<uint32_t>(window), std::move(put)));
}

std::unique_ptr<DirectView> DirectView::ForWaylandWindow(QWindow* window) {
  auto put = WaylandPut::ForWindow(window);
  if (!put) return nullptr;
  // Window id 0 means no X window, so no event filter gets installed.
  return std::unique_ptr<DirectView>(new DirectView(0, std::move(put)));
}

DirectView::DirectView(uint32_t xWindow, std::unique_ptr<PixelTarget> put) : window_(xWindow), put_(std::move(put)) {
  if (window_) QCoreApplication::instance()->installNativeEventFilter(this);
}

DirectView::~DirectView() {
  // The application object may already be gone here. Removing a filter that was never installed
  // does nothing.
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool DirectView::SharedMemory() const { return put_->SharedMemory(); }

QPoint DirectView::Physical(QPoint logical) const {
  // The factor is held at 1 or more, so a shrunk view still gets usable coordinates from here.
  return QPoint(view_.offset.x, view_.offset.y) + logical * std::max(Factor(), 1);
}

QRect DirectView::SceneArea() const { return QRect(Physical(sceneAt_), QSize(640, 480) * Block()); }

QRect DirectView::PanelArea() const {
  if (panel_.isNull()) return {};
  return QRect(Physical(panelAt_), panel_.size() * std::max(Factor(), 1));
}

void DirectView::SetTransform(QSize physical, const ViewScale& v) {
  physical_ = physical;
  view_ = v;
  // The target must have the new size before the repaint asks it for buffers.
  put_->Resize(physical);
  RepaintAll();
}

void DirectView::ShowTitle(QImage title, QPoint at) {
  phase_ = Phase::Title;
  // One 32-bit word per pixel is what Compose reads through its pointer cast.
  title_ = title.convertToFormat(QImage::Format_RGB32);
  titleAt_ = at;
  RepaintAll();
}

void DirectView::ShowCourse(const gfx::Bitmap& picture, QPoint at, int sceneScale) {
  phase_ = Phase::Course;
  title_ = QImage();  // shown once; nothing keeps it
  // Only the address is kept: later repaints read the picture's current pixels, so it must outlive
  // its use here.
  picture_ = &picture;
  sceneAt_ = at;
  sceneScale_ = std::max(sceneScale, 1);
  RepaintAll();
}

void DirectView::SetPanel(QImage panel, QPoint at) {
  // Taken before panel_ and panelAt_ change, as PanelArea is computed from them.
  const QRect before = PanelArea();
  panel_ = panel.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  panelAt_ = at;
  // Outside the course phase the panel is just stored; ShowCourse repaints everything and so
  // brings it in.
  if (phase_ != Phase::Course) return;
  if (Factor() < 1) {
    PutShrunk();
  } else {
    // The old place needs its own repaint only if the new panel leaves part of it uncovered.
    if (!before.isEmpty() && !PanelArea().contains(before)) PutArea(before);
    PutArea(PanelArea());
  }
  Flush();
}

void DirectView::ShowChanged(std::span<const gfx::Rect> changed) {
  if (phase_ != Phase::Course || !picture_ || changed.empty() || physical_.isEmpty()) return;
  // Smoothing mixes neighbouring pixels, so a shrunk view is redrawn whole rather than by
  // rectangle. PutShrunk flushes by itself; the block path below does not, so its puts wait for a
  // call to Flush.
  if (Factor() < 1) {
    PutShrunk();
    return;
  }
  const int b = Block();
  const QPoint s = SceneArea().topLeft();
  const uint32_t* pixels = picture_->Pixels().Pixels();
  for (const gfx::Rect& r : changed) {
    const int w = r.Width() * b;
    // Bands are cut at whole scene rows so that no block is split: if the target takes 100 rows
    // and b is 3, a band has 33 scene rows, or 99 window rows.
    const int sceneRows = std::max(put_->MaxRows(w) / b, 1);
    for (int top = r.top; top < r.bottom; top += sceneRows) {
      const int rows = std::min(sceneRows, r.bottom - top);
      const QRect area(s.x() + r.left * b, s.y() + top * b, w, rows * b);
      uint32_t* buf = put_->Begin(area.x(), area.y(), w, rows * b);
      // Straight from the picture into what the server reads.
      gfx::ScaleNearest(pixels + top * 640 + r.left, r.Width(), rows, 640, b, buf, put_->Stride());
      // Blended in before Put, so the scene is never sent without the panel that covers it.
      BlendPanel(area, buf, put_->Stride());
      put_->Put();
    }
  }
}

void DirectView::RepaintAll() { Repaint(QRect(QPoint(), physical_)); }

void DirectView::Repaint(const QRect& area) {
  if (physical_.isEmpty()) return;
  if (Factor() < 1) {
    PutShrunk();
  } else {
    PutArea(area);
  }
  Flush();
}

void DirectView::Flush() { put_->Flush(); }

void DirectView::PutArea(const QRect& wanted) {
  // Clipping keeps Begin inside the window and drops areas that lie wholly outside.
  const QRect area = wanted.intersected(QRect(QPoint(), physical_));
  if (area.isEmpty()) return;
  const int step = put_->MaxRows(area.width());
  for (int y = area.top(); y <= area.bottom(); y += step) {
    // QRect's bottom() is the last row inside, hence the + 1. An area 250 rows high with a step of
    // 100 goes out as 100, 100 and 50.
    const QRect chunk(area.left(), y, area.width(), std::min(step, area.bottom() + 1 - y));
    uint32_t* buf = put_->Begin(chunk.x(), chunk.y(), chunk.width(), chunk.height());
    Compose(chunk, buf, put_->Stride());
    put_->Put();
  }
}

void DirectView::Compose(const QRect& area, uint32_t* dst, int stride) const {
  const int x0 = area.left(), x1 = area.right() + 1;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    uint32_t* row = dst + static_cast<std::ptrdiff_t>(y - area.top()) * stride;
    // The buffer may hold anything, so the row starts black; what no picture covers stays that
    // way.
    std::fill(row, row + area.width(), 0u);
    // Copies the part of one scaled picture that crosses this row. The clipped start a is never
    // left of the picture, as SampleSpan requires.
    auto sample = [&](const uint32_t* src, int srcStride, QRect at, int block) {
      if (y < at.top() || y > at.bottom()) return;
      const int a = std::max(x0, at.left()), e = std::min(x1, at.right() + 1);
      if (a >= e) return;
      const uint32_t* srcRow = src + static_cast<std::ptrdiff_t>((y - at.top()) / block) * srcStride;
      SampleSpan(srcRow, at.left(), block, a, e, row + (a - x0));
    };
    if (phase_ == Phase::Title && !title_.isNull())
      sample(reinterpret_cast<const uint32_t*>(title_.constBits()), int(title_.bytesPerLine() / 4),
             QRect(Physical(titleAt_), title_.size() * Factor()), Factor());
    if (phase_ == Phase::Course && picture_) sample(picture_->Pixels().Pixels(), 640, SceneArea(), Block());
  }
  // Comes after all rows are filled, because the panel is mixed with the scene already in dst.
  if (phase_ == Phase::Course) BlendPanel(area, dst, stride);
}

void DirectView::BlendPanel(const QRect& area, uint32_t* dst, int stride) const {
  const QRect p = PanelArea().intersected(area);
  if (p.isEmpty()) return;
  // Source pixels are counted from the unclipped panel's corner, so a partial repaint picks the
  // same ones as a full repaint.
  const QRect whole = PanelArea();
  const int k = Factor();
  const auto* src = reinterpret_cast<const uint32_t*>(panel_.constBits());
  const int srcStride = int(panel_.bytesPerLine() / 4);
  for (int y = p.top(); y <= p.bottom(); ++y) {
    const uint32_t* srcRow = src + static_cast<std::ptrdiff_t>((y - whole.top()) / k) * srcStride;
    uint32_t* row = dst + static_cast<std::ptrdiff_t>(y - area.top()) * stride + (p.left() - area.left());
    // The buffer's top byte is unused. It is set to 0xFF for BlendOver, which expects an opaque
    // dst, and cleared again afterwards.
    for (int x = p.left(); x <= p.right(); ++x, ++row) {
      *row = BlendOver(srcRow[(x - whole.left()) / k], *row | 0xFF000000u) & 0x00FFFFFFu;
    }
  }
}

void DirectView::PutShrunk() {
  // A preview smaller than the scene: the logical view, smoothed down whole.
  QImage logical(ToQSize(view_.logical), QImage::Format_RGB32);
  logical.fill(Qt::black);
  {
    QPainter p(&logical);
    if (phase_ == Phase::Title) p.drawImage(titleAt_, title_);
    if (phase_ == Phase::Course && picture_) {
      // This image only wraps the picture's memory without copying it, and is gone before the
      // block ends.
      const QImage scene(reinterpret_cast<const uchar*>(picture_->Pixels().Pixels()), 640, 480, 640 * 4,
                         QImage::Format_RGB32);
      p.drawImage(QRect(sceneAt_, QSize(640, 480) * sceneScale_), scene);
      if (!panel_.isNull()) p.drawImage(panelAt_, panel_);
    }
  }
  QImage out;
  // Scaled once as a whole and then cut into chunks, so the smoothing shows no seams between them.
  PresentScaled(logical, view_, physical_, out);
  const int step = put_->MaxRows(out.width());
  for (int y = 0; y < out.height(); y += step) {
    const int rows = std::min(step, out.height() - y);
    uint32_t* buf = put_->Begin(0, y, out.width(), rows);
    for (int r = 0; r < rows; ++r)
      std::memcpy(buf + static_cast<std::ptrdiff_t>(r) * put_->Stride(), out.constScanLine(y + r), out.width() * 4);
    put_->Put();
  }
  Flush();
}

QImage DirectView::FullRedraw() const {
  QImage out(physical_, QImage::Format_RGB32);
  // Runs the same Compose as PutArea, so the result can be compared with what was sent in pieces.
  if (!physical_.isEmpty())
    Compose(QRect(QPoint(), physical_), reinterpret_cast<uint32_t*>(out.bits()), int(out.bytesPerLine() / 4));
  return out;
}

bool DirectView::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (!window_ || type != "xcb_generic_event_t") return false;
  const auto* e = static_cast<const xcb_generic_event_t*>(message);
  // The top bit only marks events sent by another client, so it is masked off before the type is
  // compared.
  if ((e->response_type & 0x7F) != XCB_EXPOSE) return false;
  const auto* x = static_cast<const xcb_expose_event_t*>(message);
  if (x->window != window_) return false;
  Repaint(QRect(x->x, x->y, x->width, x->height));
  // False lets Qt and other filters see the event too.
  return false;
}

}  // namespace lw
