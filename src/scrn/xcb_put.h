// Pixels straight onto an X window with xcb, on the application's own
// connection: through a shared-memory segment where the server has MIT-SHM,
// with plain put-image requests otherwise. Callers fill a buffer, then put it.
#pragma once
#include <xcb/xcb.h>

#include "scrn/pixel_target.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace lw {

class XcbPut : public PixelTarget {
public:
  // Null when there is no such window or it has a depth other than 24 or 32.
  static std::unique_ptr<XcbPut> ForWindow(xcb_connection_t* c, xcb_window_t window);
  ~XcbPut() override;
  XcbPut(const XcbPut&) = delete;
  XcbPut& operator=(const XcbPut&) = delete;

  bool SharedMemory() const override { return shmSeg_ != 0; }
  int MaxRows(int width) const override;
  // Rows back to back.
  uint32_t* Begin(int x, int y, int width, int rows) override;
  int Stride() const override { return width_; }
  void Put() override;
  void Flush() override;

private:
  XcbPut(xcb_connection_t* c, xcb_window_t w, uint8_t depth);
  void AttachSharedMemory();
  void Sync();

  xcb_connection_t* c_;
  xcb_window_t window_;
  uint8_t depth_;
  xcb_gcontext_t gc_ = 0;
  std::size_t maxRequestBytes_ = 0;
  // MIT-SHM: one segment filled front to back; when it is full, a round
  // trip makes sure the server has read it before it is filled again.
  uint32_t shmSeg_ = 0;
  uint32_t* shm_ = nullptr;
  std::size_t used_ = 0;
  // Plain puts.
  std::vector<uint32_t> plain_;
  // The last Begin.
  uint32_t* buffer_ = nullptr;
  int x_ = 0, y_ = 0, width_ = 0, rows_ = 0;
};

}  // namespace lw
