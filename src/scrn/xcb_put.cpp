/*
 * Puts blocks of 32-bit pixels on an X window, through a shared-memory segment when the server
 * could attach one and through ordinary put-image requests otherwise. A caller asks MaxRows how
 * tall a block may be, fills the buffer from Begin, queues it with Put and sends what is queued
 * with Flush. Begin keeps the block's place and size for Put, and a running offset into the
 * segment keeps new pixels clear of those the server may still be reading.
 */
#include "scrn/xcb_put.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>

#include <algorithm>
#include <cstdlib>

namespace lw {
namespace {

// A few sprites at scale 2, one at scale 4, in one go; small next to a frame.
constexpr std::size_t kSegmentPixels = 256 * 1024;

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

}  // namespace

std::unique_ptr<XcbPut> XcbPut::ForWindow(xcb_connection_t* c, xcb_window_t window) {
  if (!c || !window) return nullptr;
  // A bad window gives no reply, so this round trip checks the window as well as fetching the
  // depth the put requests must name.
  Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr), &std::free);
  if (!g || (g->depth != 24 && g->depth != 32)) return nullptr;
  return std::unique_ptr<XcbPut>(new XcbPut(c, window, g->depth));
}

XcbPut::XcbPut(xcb_connection_t* c, xcb_window_t w, uint8_t depth) : c_(c), window_(w), depth_(depth) {
  gc_ = xcb_generate_id(c_);
  const uint32_t noExposures = 0;
  xcb_create_gc(c_, gc_, window_, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
  // The server states its limit in units of four bytes.
  maxRequestBytes_ = std::size_t{xcb_get_maximum_request_length(c_)} * 4;
  AttachSharedMemory();
}

XcbPut::~XcbPut() {
  // The round trip comes before the unmapping, so the server has finished with the segment by
  // then.
  if (shmSeg_) {
    xcb_shm_detach(c_, shmSeg_);
    Sync();
    shmdt(shm_);
  }
  xcb_free_gc(c_, gc_);
  xcb_flush(c_);
}

void XcbPut::AttachSharedMemory() {
  if (std::getenv("LINKWISE_NO_SHM")) return;  // the plain path, for tests
  const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c_, &xcb_shm_id);
  if (!ext || !ext->present) return;
  Reply<xcb_shm_query_version_reply_t> v(xcb_shm_query_version_reply(c_, xcb_shm_query_version(c_), nullptr),
                                         &std::free);
  if (!v) return;
  const int id = shmget(IPC_PRIVATE, kSegmentPixels * 4, IPC_CREAT | 0600);
  if (id < 0) return;
  void* at = shmat(id, nullptr, 0);
  if (at == reinterpret_cast<void*>(-1)) {
    shmctl(id, IPC_RMID, nullptr);
    return;
  }
  const uint32_t seg = xcb_generate_id(c_);
  xcb_generic_error_t* err = xcb_request_check(c_, xcb_shm_attach_checked(c_, seg, static_cast<uint32_t>(id), 0));
  // Once both sides have it, the segment goes with the last of them.
  shmctl(id, IPC_RMID, nullptr);
  if (err) {  // a server on another machine cannot share memory
    std::free(err);
    shmdt(at);
    return;
  }
  // Set only once the attach has succeeded: a nonzero id selects the shared path everywhere else.
  shmSeg_ = seg;
  shm_ = static_cast<uint32_t*>(at);
}

int XcbPut::MaxRows(int width) const {
  if (width <= 0) return 0;
  // At width 1920 the segment gives 262144 / 1920 = 136 rows; the plain path leaves 64 bytes for
  // the request's header.
  const std::size_t limit = shmSeg_ ? kSegmentPixels : (maxRequestBytes_ - 64) / 4;
  return static_cast<int>(std::max<std::size_t>(limit / static_cast<std::size_t>(width), 1));
}

uint32_t* XcbPut::Begin(int x, int y, int width, int rows) {
  x_ = x, y_ = y, width_ = width, rows_ = rows;
  const std::size_t n = static_cast<std::size_t>(width) * static_cast<std::size_t>(rows);
  if (shmSeg_) {
    // After one put block of 1920 by 100, 192000 pixels are used; a second would reach 384000, so
    // it waits and starts again at 0.
    if (used_ + n > kSegmentPixels) {
      Sync();  // the server has read everything put so far
      used_ = 0;
    }
    buffer_ = shm_ + used_;
    return buffer_;
  }
  if (plain_.size() < n) plain_.resize(n);
  buffer_ = plain_.data();
  return buffer_;
}

void XcbPut::Put() {
  const int x = x_, y = y_;
  if (width_ <= 0 || rows_ <= 0) return;
  const std::size_t n = static_cast<std::size_t>(width_) * static_cast<std::size_t>(rows_);
  // At depth 32 the top byte is alpha, so it is forced to opaque whatever the caller wrote.
  if (depth_ == 32)
    for (std::size_t i = 0; i < n; ++i) buffer_[i] |= 0xFF000000u;
  const auto w = static_cast<uint16_t>(width_), h = static_cast<uint16_t>(rows_);
  if (shmSeg_) {
    xcb_shm_put_image(c_, window_, gc_, w, h, 0, 0, w, h, static_cast<int16_t>(x), static_cast<int16_t>(y), depth_,
                      XCB_IMAGE_FORMAT_Z_PIXMAP, 0, shmSeg_, static_cast<uint32_t>(used_ * 4));
    used_ += n;
  } else {
    xcb_put_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_, w, h, static_cast<int16_t>(x), static_cast<int16_t>(y),
                  0, depth_, static_cast<uint32_t>(n * 4), reinterpret_cast<const uint8_t*>(buffer_));
  }
  // A second Put without a new Begin does nothing; Stride() is 0 from here too.
  width_ = rows_ = 0;
}

void XcbPut::Flush() { xcb_flush(c_); }

// The server handles a connection's requests in order, so any reply proves that the earlier puts
// are done.
void XcbPut::Sync() { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

}  // namespace lw
