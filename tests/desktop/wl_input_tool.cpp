// wl_input_tool: a virtual pointer and keyboard on a wlroots compositor,
// driven from standard input, one command a line, each answered with "ok"
// once the compositor has handled it:
//   abs X Y     puts the pointer at X, Y of the layout (0..65535 of its extent)
//   move DX DY  moves it by DX, DY pixels
//   key CODE    presses and releases the key of that evdev code
// The devices live as long as the tool, so a test keeps one running and
// its windows have taken them up before the first command.
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "virtual-pointer-unstable-v1-client-protocol.h"

namespace {

zwlr_virtual_pointer_manager_v1* manager = nullptr;
zwp_virtual_keyboard_manager_v1* keyboards = nullptr;
wl_seat* seat = nullptr;

// A keyboard joins the seat with its keymap: the default US layout.
zwp_virtual_keyboard_v1* NewKeyboard() {
  xkb_context* ctx = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  xkb_keymap* map = xkb_keymap_new_from_names(ctx, nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS);
  if (!map) return nullptr;
  char* text = xkb_keymap_get_as_string(map, XKB_KEYMAP_FORMAT_TEXT_V1);
  const std::size_t size = std::strlen(text) + 1;
  const int fd = memfd_create("keymap", MFD_CLOEXEC);
  if (fd < 0 || write(fd, text, size) != static_cast<ssize_t>(size)) return nullptr;
  zwp_virtual_keyboard_v1* k = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(keyboards, seat);
  zwp_virtual_keyboard_v1_keymap(k, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, static_cast<uint32_t>(size));
  close(fd);
  std::free(text);
  xkb_keymap_unref(map);
  xkb_context_unref(ctx);
  return k;
}

void Global(void*, wl_registry* r, uint32_t name, const char* interface, uint32_t) {
  if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
    manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
        wl_registry_bind(r, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
  if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
    keyboards = static_cast<zwp_virtual_keyboard_manager_v1*>(
        wl_registry_bind(r, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
  if (!seat && std::strcmp(interface, wl_seat_interface.name) == 0)
    seat = static_cast<wl_seat*>(wl_registry_bind(r, name, &wl_seat_interface, 1));
}
void GlobalRemove(void*, wl_registry*, uint32_t) {}

}  // namespace

int main() {
  wl_display* d = wl_display_connect(nullptr);
  if (!d) {
    std::fprintf(stderr, "wl_input_tool: no Wayland display\n");
    return 1;
  }
  static const wl_registry_listener listener = {&Global, &GlobalRemove};
  wl_registry_add_listener(wl_display_get_registry(d), &listener, nullptr);
  wl_display_roundtrip(d);
  if (!manager || !keyboards) {
    std::fprintf(stderr, "wl_input_tool: the compositor has no virtual pointers or keyboards\n");
    return 1;
  }
  zwlr_virtual_pointer_v1* p = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, seat);
  zwp_virtual_keyboard_v1* k = NewKeyboard();
  if (!k) {
    std::fprintf(stderr, "wl_input_tool: no keymap\n");
    return 1;
  }
  wl_display_roundtrip(d);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::printf("ok\n");
  char line[128];
  uint32_t time = 1;
  while (std::fgets(line, sizeof line, stdin)) {
    double a = 0, b = 0;
    unsigned code = 0;
    if (std::sscanf(line, "key %u", &code) == 1) {
      zwp_virtual_keyboard_v1_key(k, time++, code, WL_KEYBOARD_KEY_STATE_PRESSED);
      zwp_virtual_keyboard_v1_key(k, time++, code, WL_KEYBOARD_KEY_STATE_RELEASED);
      wl_display_roundtrip(d);
      std::printf("ok\n");
      continue;
    }
    if (std::sscanf(line, "abs %lf %lf", &a, &b) == 2) {
      zwlr_virtual_pointer_v1_motion_absolute(p, time++, static_cast<uint32_t>(a), static_cast<uint32_t>(b), 65535,
                                              65535);
    } else if (std::sscanf(line, "move %lf %lf", &a, &b) == 2) {
      zwlr_virtual_pointer_v1_motion(p, time++, wl_fixed_from_double(a), wl_fixed_from_double(b));
    } else {
      std::printf("unknown command\n");
      continue;
    }
    zwlr_virtual_pointer_v1_frame(p);
    wl_display_roundtrip(d);
    std::printf("ok\n");
  }
  zwlr_virtual_pointer_v1_destroy(p);
  zwp_virtual_keyboard_v1_destroy(k);
  wl_display_roundtrip(d);
  wl_display_disconnect(d);
  return 0;
}
