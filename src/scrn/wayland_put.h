// Pixels on a Wayland surface with no Qt painting, on the application's own
// connection: shared-memory buffers (wl_shm) of the window's size. A frame
// writes only its changed areas into a free buffer, after bringing that
// buffer up to date by copying from the buffer on screen only the areas
// changed since it was last shown; the commit damages just the areas put.
// Commits are paced by frame callbacks: while the compositor has not yet
// shown the last one, what is put waits in the buffer and goes with the
// next commit. A frame that puts nothing commits nothing.
#pragma once
#include <QObject>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <vector>

#include "scrn/pixel_target.h"

class QWindow;
struct wl_buffer;
struct wl_callback;
struct wl_display;
struct wl_event_queue;
struct wl_registry;
struct wl_shm;
struct wl_surface;

namespace lw {

class WaylandPut : public QObject, public PixelTarget {
public:
  // Null when the application is not on Wayland or the compositor offers no wl_shm.
  static std::unique_ptr<WaylandPut> ForWindow(QWindow* window);
  ~WaylandPut() override;

  void Resize(QSize size) override;
  int MaxRows(int width) const override;
  uint32_t* Begin(int x, int y, int width, int rows) override;
  int Stride() const override { return size_.width(); }
  void Put() override;
  void Flush() override;
  bool SharedMemory() const override { return true; }

  // Tests: waits until everything put has been committed and the compositor
  // has shown it (its frame callback came); false after timeoutMs.
  bool WaitShown(int timeoutMs);
  // Tests: commits so far, and how many buffers exist.
  int Commits() const { return commits_; }
  int Buffers() const { return static_cast<int>(buffers_.size()); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  struct Buffer;
  WaylandPut(QWindow* window, wl_display* display);
  bool Bind();
  void Pump(int timeoutMs);
  Buffer* NewBuffer();
  Buffer* AcquireBack();
  void CarryOver(Buffer& b);
  bool TakeSurface();
  void DropSurface();
  void DropBuffers();
  void Commit();
  static void Release(void* data, wl_buffer* buffer);
  static void FrameDone(void* data, wl_callback* callback, uint32_t time);
  static void Global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version);
  static void GlobalRemove(void* data, wl_registry* registry, uint32_t name);

  QWindow* window_;
  wl_display* display_;
  wl_event_queue* queue_ = nullptr;
  wl_display* displayOnQueue_ = nullptr;
  wl_registry* registry_ = nullptr;
  wl_shm* shm_ = nullptr;
  wl_surface* surface_ = nullptr;  // a wrapper of the window's surface on our queue
  wl_callback* frame_ = nullptr;   // the last commit's frame callback, until it comes
  QSize size_;
  std::vector<std::unique_ptr<Buffer>> buffers_;
  Buffer* front_ = nullptr;  // on the screen
  Buffer* back_ = nullptr;   // being filled for the next commit
  std::vector<QRect> damage_;  // put into back_ since the last commit
  QRect last_;                 // the area of the last Begin
  bool wholeSurface_ = true;   // a new surface: the next commit damages all of it
  QTimer retry_;               // a commit waiting for the frame callback or the exposure
  int commits_ = 0;
};

}  // namespace lw
