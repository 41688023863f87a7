// A small X client for the desktop scripts: input as if from the user
// (through the XTest extension), the windows a process has mapped, and a
// window that stands for a screen-saver daemon's.
//
//   x_tool move DX DY      moves the pointer DX, DY pixels from where it is
//   x_tool key KEYSYM      presses and releases a key ("a", "Return")
//   x_tool windows PID     the titles of PID's mapped top-level windows, one a line
//   x_tool focus PID       gives the keyboard to PID's first mapped window
//   x_tool window W H      maps a W x H window, prints its id, keeps it until stdin ends
#include <sys/types.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// After every C++ header: Xlib defines macros such as None and Bool.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

int Usage() {
  std::fprintf(stderr, "usage: x_tool move DX DY | key KEYSYM | windows PID | focus PID | window W H\n");
  return 2;
}

long WindowPid(Display* d, Window w) {
  const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
          Success &&
      data && count == 1 && format == 32)
    pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
  if (data) XFree(data);
  return pid;
}

std::string Title(Display* d, Window w) {
  XTextProperty p{};
  std::string title;
  if (XGetWMName(d, w, &p) && p.value) {
    title.assign(reinterpret_cast<const char*>(p.value), p.nitems);
    XFree(p.value);
  }
  return title;
}

// The viewable children of the root window that belong to the process.
std::vector<Window> MappedWindowsOf(Display* d, long pid) {
  std::vector<Window> out;
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned n = 0;
  if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n)) return out;
  for (unsigned i = 0; i < n; ++i) {
    XWindowAttributes a{};
    if (XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable && WindowPid(d, children[i]) == pid)
      out.push_back(children[i]);
  }
  if (children) XFree(children);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string cmd = argv[1];
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "x_tool: no X display\n");
    return 1;
  }
  int rc = 0;
  if (cmd == "move" && argc == 4) {
    Window root = 0, child = 0;
    int x = 0, y = 0, wx = 0, wy = 0;
    unsigned mask = 0;
    XQueryPointer(d, DefaultRootWindow(d), &root, &child, &x, &y, &wx, &wy, &mask);
    XTestFakeMotionEvent(d, DefaultScreen(d), x + std::atoi(argv[2]), y + std::atoi(argv[3]), CurrentTime);
  } else if (cmd == "key" && argc == 3) {
    const KeyCode code = XKeysymToKeycode(d, XStringToKeysym(argv[2]));
    if (code == 0) {
      std::fprintf(stderr, "x_tool: no key %s\n", argv[2]);
      rc = 1;
    } else {
      XTestFakeKeyEvent(d, code, True, CurrentTime);
      XTestFakeKeyEvent(d, code, False, CurrentTime);
    }
  } else if (cmd == "windows" && argc == 3) {
    for (Window w : MappedWindowsOf(d, std::atol(argv[2]))) std::printf("%s\n", Title(d, w).c_str());
  } else if (cmd == "focus" && argc == 3) {
    const std::vector<Window> ws = MappedWindowsOf(d, std::atol(argv[2]));
    if (ws.empty()) {
      rc = 1;
    } else {
      XRaiseWindow(d, ws.front());
      XSetInputFocus(d, ws.front(), RevertToPointerRoot, CurrentTime);
    }
  } else if (cmd == "window" && argc == 4) {
    const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, static_cast<unsigned>(std::atoi(argv[2])),
                                         static_cast<unsigned>(std::atoi(argv[3])), 0, 0,
                                         BlackPixel(d, DefaultScreen(d)));
    XMapWindow(d, w);
    XSync(d, False);
    std::printf("0x%lx\n", static_cast<unsigned long>(w));
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
  } else {
    rc = Usage();
  }
  XSync(d, False);
  XCloseDisplay(d);
  return rc;
}
