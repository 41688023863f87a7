#include "scrn/wayland_put.h"

#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstring>
#include <qpa/qplatformnativeinterface.h>

namespace lw {
namespace {

// A buffer's areas still to bring over from the screen's buffer; beyond
// this many, their bounding box.
constexpr std::size_t kMaxStale = 32;

// A commit waiting for its frame callback is tried again this often.
constexpr int kRetryMs = 4;

void AddArea(std::vector<QRect>& list, const QRect& r) {
  if (r.isEmpty()) return;
  list.push_back(r);
  if (list.size() <= kMaxStale) return;
  QRect box;
  for (const QRect& a : list) box |= a;
  list.assign(1, box);
}

}  // namespace

struct WaylandPut::Buffer {
  wl_buffer* buffer = nullptr;
  uint32_t* pixels = nullptr;
  std::size_t bytes = 0;
  bool busy = false;         // the compositor may read it
  std::vector<QRect> stale;  // changed on the screen since this buffer was
};

std::unique_ptr<WaylandPut> WaylandPut::ForWindow(QWindow* window) {
  if (!window || !QGuiApplication::platformName().startsWith("wayland")) return nullptr;
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  auto* display = native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
  if (!display) return nullptr;
  std::unique_ptr<WaylandPut> put(new WaylandPut(window, display));
  if (!put->Bind()) return nullptr;
  return put;
}

WaylandPut::WaylandPut(QWindow* window, wl_display* display) : window_(window), display_(display) {
  retry_.setSingleShot(true);
  retry_.setInterval(kRetryMs);
  connect(&retry_, &QTimer::timeout, this, [this] {
    Pump(0);
    Commit();
  });
  window_->installEventFilter(this);
}

WaylandPut::~WaylandPut() {
  window_->removeEventFilter(this);
  DropSurface();
  DropBuffers();
  if (shm_) wl_proxy_destroy(reinterpret_cast<wl_proxy*>(shm_));
  if (registry_) wl_registry_destroy(registry_);
  if (displayOnQueue_) wl_proxy_wrapper_destroy(displayOnQueue_);
  wl_display_flush(display_);
  if (queue_) wl_event_queue_destroy(queue_);
}

bool WaylandPut::Bind() {
  // Our objects' events go to a queue of our own, which Qt never
  // dispatches: they are handled when the presenter asks, also in the
  // middle of an iris wipe, when Qt's event loop does not run.
  queue_ = wl_display_create_queue(display_);
  displayOnQueue_ = static_cast<wl_display*>(wl_proxy_create_wrapper(display_));
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(displayOnQueue_), queue_);
  registry_ = wl_display_get_registry(displayOnQueue_);
  static const wl_registry_listener listener = {&WaylandPut::Global, &WaylandPut::GlobalRemove};
  wl_registry_add_listener(registry_, &listener, this);
  wl_display_roundtrip_queue(display_, queue_);
  return shm_ != nullptr;
}

void WaylandPut::Global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
  auto* self = static_cast<WaylandPut*>(data);
  if (!self->shm_ && std::strcmp(interface, wl_shm_interface.name) == 0)
    self->shm_ = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
}

void WaylandPut::GlobalRemove(void*, wl_registry*, uint32_t) {}

void WaylandPut::Pump(int timeoutMs) {
  // The protocol of several readers on one connection: Qt reads it too.
  while (wl_display_prepare_read_queue(display_, queue_) != 0) wl_display_dispatch_queue_pending(display_, queue_);
  wl_display_flush(display_);
  pollfd p{wl_display_get_fd(display_), POLLIN, 0};
  if (poll(&p, 1, timeoutMs) > 0)
    wl_display_read_events(display_);
  else
    wl_display_cancel_read(display_);
  wl_display_dispatch_queue_pending(display_, queue_);
}

bool WaylandPut::eventFilter(QObject*, QEvent* event) {
  // Qt destroys the window's surface when it hides it and makes a new one
  // when it shows it again; the buffers keep the picture, and the new
  // surface gets all of it.
  if (event->type() == QEvent::Hide || (event->type() == QEvent::Expose && !window_->isExposed())) {
    DropSurface();
    wholeSurface_ = true;
  } else if (event->type() == QEvent::Expose && !retry_.isActive()) {
    retry_.start();
  }
  return false;
}

bool WaylandPut::TakeSurface() {
  if (surface_) return true;
  // Before the first configure is acknowledged a buffer is a protocol
  // error; Qt exposes the window once it is.
  if (!window_->handle() || !window_->isExposed()) return false;
  auto* s = static_cast<wl_surface*>(
      QGuiApplication::platformNativeInterface()->nativeResourceForWindow("surface", window_));
  if (!s) return false;
  surface_ = static_cast<wl_surface*>(wl_proxy_create_wrapper(s));
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(surface_), queue_);
  return true;
}

void WaylandPut::DropSurface() {
  if (frame_) wl_callback_destroy(frame_);
  frame_ = nullptr;
  if (surface_) wl_proxy_wrapper_destroy(surface_);
  surface_ = nullptr;
}

void WaylandPut::DropBuffers() {
  for (auto& b : buffers_) {
    wl_buffer_destroy(b->buffer);
    munmap(b->pixels, b->bytes);
  }
  buffers_.clear();
  front_ = back_ = nullptr;
  damage_.clear();
}

void WaylandPut::Resize(QSize size) {
  if (size == size_) return;
  DropBuffers();
  size_ = size;
}

int WaylandPut::MaxRows(int) const { return std::max(size_.height(), 1); }

WaylandPut::Buffer* WaylandPut::NewBuffer() {
  const int stride = size_.width() * 4;
  const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(size_.height());
  const int fd = memfd_create("linkwise-frame", MFD_CLOEXEC);
  if (fd < 0) return nullptr;
  void* at = MAP_FAILED;
  if (ftruncate(fd, static_cast<off_t>(bytes)) == 0) at = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (at == MAP_FAILED) {
    close(fd);
    return nullptr;
  }
  wl_shm_pool* pool = wl_shm_create_pool(shm_, fd, static_cast<int32_t>(bytes));
  auto b = std::make_unique<Buffer>();
  b->buffer = wl_shm_pool_create_buffer(pool, 0, size_.width(), size_.height(), stride, WL_SHM_FORMAT_XRGB8888);
  wl_shm_pool_destroy(pool);
  close(fd);
  b->pixels = static_cast<uint32_t*>(at);
  b->bytes = bytes;
  // A new buffer is black; the screen's buffer, if any, is brought over whole.
  if (front_) b->stale.push_back(QRect(QPoint(), size_));
  static const wl_buffer_listener listener = {&WaylandPut::Release};
  wl_buffer_add_listener(b->buffer, &listener, b.get());
  buffers_.push_back(std::move(b));
  return buffers_.back().get();
}

void WaylandPut::Release(void* data, wl_buffer*) { static_cast<Buffer*>(data)->busy = false; }

WaylandPut::Buffer* WaylandPut::AcquireBack() {
  if (back_) return back_;
  auto free = [this]() -> Buffer* {
    for (auto& b : buffers_)
      if (!b->busy && b.get() != front_) return b.get();
    return nullptr;
  };
  Pump(0);
  back_ = free();
  // Two buffers are enough for a compositor that lets the old one go when
  // the next arrives; a third and a fourth for one that holds on longer.
  if (!back_ && buffers_.size() < 4) back_ = NewBuffer();
  if (!back_) {
    wl_display_roundtrip_queue(display_, queue_);
    back_ = free();
  }
  if (!back_) return nullptr;
  CarryOver(*back_);
  return back_;
}

void WaylandPut::CarryOver(Buffer& b) {
  if (front_ && front_ != &b) {
    const int stride = size_.width();
    for (const QRect& r : b.stale) {
      const QRect a = r.intersected(QRect(QPoint(), size_));
      for (int y = a.top(); y <= a.bottom(); ++y) {
        const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(y) * stride + a.left();
        std::memcpy(b.pixels + at, front_->pixels + at, static_cast<std::size_t>(a.width()) * 4);
      }
    }
  }
  b.stale.clear();
}

uint32_t* WaylandPut::Begin(int x, int y, int width, int rows) {
  last_ = QRect(x, y, width, rows).intersected(QRect(QPoint(), size_));
  Buffer* b = size_.isEmpty() ? nullptr : AcquireBack();
  if (!b || last_ != QRect(x, y, width, rows)) {
    // Nowhere to write (no buffer, or an area beyond the window): a
    // scratch that is never shown.
    static std::vector<uint32_t> scratch;
    scratch.resize(static_cast<std::size_t>(std::max(size_.width(), width)) * static_cast<std::size_t>(rows));
    last_ = QRect();
    return scratch.data();
  }
  return b->pixels + static_cast<std::ptrdiff_t>(y) * size_.width() + x;
}

void WaylandPut::Put() {
  AddArea(damage_, last_);
  last_ = QRect();
}

void WaylandPut::Flush() { Commit(); }

void WaylandPut::Commit() {
  if (damage_.empty() && !(wholeSurface_ && front_)) return;
  if (frame_ || !TakeSurface()) {
    // The compositor has not shown the last commit yet (or, until the
    // window is exposed again, cannot): this one waits.
    if (window_->isExposed() && !retry_.isActive()) retry_.start();
    return;
  }
  // A new surface with nothing new put shows what the last buffer holds.
  if (!back_ && !front_ && damage_.empty()) return;
  if (!AcquireBack()) return;
  const QRect whole(QPoint(), size_);
  if (wholeSurface_) damage_.assign(1, whole);
  wl_surface_attach(surface_, back_->buffer, 0, 0);
  const bool bufferDamage = wl_proxy_get_version(reinterpret_cast<wl_proxy*>(surface_)) >= 4;
  for (const QRect& r : damage_) {
    if (bufferDamage)
      wl_surface_damage_buffer(surface_, r.x(), r.y(), r.width(), r.height());
    else
      wl_surface_damage(surface_, r.x(), r.y(), r.width(), r.height());
  }
  frame_ = wl_surface_frame(surface_);
  static const wl_callback_listener listener = {&WaylandPut::FrameDone};
  wl_callback_add_listener(frame_, &listener, this);
  wl_surface_commit(surface_);
  wl_display_flush(display_);
  ++commits_;
  back_->busy = true;
  for (auto& b : buffers_)
    if (b.get() != back_)
      for (const QRect& r : damage_) AddArea(b->stale, r);
  front_ = back_;
  back_ = nullptr;
  damage_.clear();
  wholeSurface_ = false;
}

void WaylandPut::FrameDone(void* data, wl_callback* callback, uint32_t) {
  auto* self = static_cast<WaylandPut*>(data);
  wl_callback_destroy(callback);
  self->frame_ = nullptr;
  self->Commit();
}

bool WaylandPut::WaitShown(int timeoutMs) {
  QElapsedTimer t;
  t.start();
  while (!damage_.empty() || (wholeSurface_ && front_) || frame_) {
    if (t.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents();
    Pump(5);
    Commit();
  }
  return true;
}

}  // namespace lw
