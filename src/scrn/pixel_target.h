// Where the direct view's pixels go: a window's pixels, filled area by area.
// A caller asks for a buffer for an area, fills it, puts it, and flushes at
// the end of a frame. Two kinds: X put-image requests (XcbPut) and
// shared-memory buffers of a Wayland surface (WaylandPut).
#pragma once
#include <QSize>
#include <cstdint>

namespace lw {

class PixelTarget {
public:
  virtual ~PixelTarget() = default;

  // The window's size in pixels changed.
  virtual void Resize(QSize) {}
  // How many rows of `width` pixels one buffer can take.
  virtual int MaxRows(int width) const = 0;
  // A buffer for width x rows pixels at (x, y) of the window, 0x00RRGGBB,
  // rows Stride() pixels apart; valid until the next Begin. rows must not
  // exceed MaxRows(width).
  virtual uint32_t* Begin(int x, int y, int width, int rows) = 0;
  virtual int Stride() const = 0;
  // The buffer of the last Begin is filled.
  virtual void Put() = 0;
  // The end of a frame: what was put goes to the screen.
  virtual void Flush() = 0;
  virtual bool SharedMemory() const = 0;
};

}  // namespace lw
