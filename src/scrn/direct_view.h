// The saver's pictures straight on a window, with no Qt painting: the
// title picture, or the course with the tip panel over it, on black. Each
// frame sends only the scene's changed rectangles, scaled, with the tip
// panel blended over where they meet it. On X (under "/S" on the saver
// window, in hack mode on the daemon's window) an Expose event repaints the
// exposed part from the last frame; on Wayland (under "/S") the compositor
// keeps what was shown.
#pragma once
#include <QAbstractNativeEventFilter>
class QWindow;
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
class PixelTarget;

class DirectView : public QAbstractNativeEventFilter {
public:
  // On the application's X connection; null without one (another platform)
  // or without such a window. watchExposure: ask for the window's Expose
  // events (a window of another program).
  static std::unique_ptr<DirectView> ForWindow(uint64_t window, bool watchExposure);
  // On the application's Wayland connection, the window's own surface; null
  // on another platform.
  static std::unique_ptr<DirectView> ForWaylandWindow(QWindow* window);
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
  PixelTarget& Target() { return *put_; }
  // Where the scene and the panel lie in window pixels (tests).
  QRect SceneArea() const;
  QRect PanelArea() const;
  // The whole window as a full redraw would show it (tests).
  QImage FullRedraw() const;

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
  // xWindow: the X window whose Expose events repaint it (0: none).
  DirectView(uint32_t xWindow, std::unique_ptr<PixelTarget> put);
  // Writes the window's pixels of `area` into dst (stride in pixels).
  void Compose(const QRect& area, uint32_t* dst, int stride) const;
  void BlendPanel(const QRect& area, uint32_t* dst, int stride) const;
  void PutArea(const QRect& area);
  void PutShrunk();
  int Factor() const { return view_.scale; }
  int Block() const { return sceneScale_ * view_.scale; }
  QPoint Physical(QPoint logical) const;

  uint32_t window_;
  std::unique_ptr<PixelTarget> put_;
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
