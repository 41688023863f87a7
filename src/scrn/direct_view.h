// The saver's pictures straight on an X window, with no Qt painting: the
// title picture, or the course with the tip panel over it, on black. Each
// frame sends only the scene's changed rectangles, scaled, with the tip
// panel blended over where they meet it; an Expose event repaints the
// exposed part from the last frame. Used under "/S" on the saver window and
// in hack mode on the daemon's window.
#pragma once
#include <QAbstractNativeEventFilter>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/gfx/raster.h"
#include "saver/scale_rule.h"

namespace lw {

namespace gfx {
class Bitmap;
}
class XcbPut;

class DirectView : public QAbstractNativeEventFilter {
public:
  // On the application's X connection; null without one (another platform)
  // or without such a window. watchExposure: ask for the window's Expose
  // events (a window of another program).
  static std::unique_ptr<DirectView> ForWindow(uint64_t window, bool watchExposure);
  ~DirectView() override;

  // The window's size and how logical pixels map to it.
  void SetTransform(QSize physical, const ViewScale& v);
  // The title phase: `title` (at logical size) at a logical position.
  void ShowTitle(QImage title, QPoint at);
  // The course phase: the 640 x 480 picture at a logical position and a
  // whole-number scale in logical pixels; repaints everything.
  void ShowCourse(const gfx::Bitmap& picture, QPoint at, int sceneScale);
  // The tip panel (premultiplied ARGB at logical size) at a logical position;
  // sends the panel's area (and where it was before).
  void SetPanel(QImage panel, QPoint at);
  // The picture changed inside these scene rectangles.
  void ShowChanged(std::span<const gfx::Rect> changed);
  void RepaintAll();
  // Repaints an area of window pixels from the last frame.
  void Repaint(const QRect& area);
  void Flush();

  bool SharedMemory() const;
  // Where the scene and the panel lie in window pixels (tests).
  QRect SceneArea() const;
  QRect PanelArea() const;
  // The whole window as a full redraw would show it (tests).
  QImage FullRedraw() const;

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
  DirectView(uint32_t window, std::unique_ptr<XcbPut> put);
  // Writes the window's pixels of `area` into dst (stride in pixels).
  void Compose(const QRect& area, uint32_t* dst, int stride) const;
  void BlendPanel(const QRect& area, uint32_t* dst, int stride) const;
  void PutArea(const QRect& area);
  void PutShrunk();
  int Factor() const { return view_.scale; }
  int Block() const { return sceneScale_ * view_.scale; }
  QPoint Physical(QPoint logical) const;

  uint32_t window_;
  std::unique_ptr<XcbPut> put_;
  QSize physical_;
  ViewScale view_;
  enum class Phase { Black, Title, Course } phase_ = Phase::Black;
  QImage title_;
  QPoint titleAt_;
  const gfx::Bitmap* picture_ = nullptr;
  QPoint sceneAt_;
  int sceneScale_ = 1;
  QImage panel_;
  QPoint panelAt_;
};

// src over dst, both 0xAARRGGBB with src premultiplied; dst is opaque.
uint32_t BlendOver(uint32_t src, uint32_t dst);

}  // namespace lw
