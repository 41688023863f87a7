#include "win/saver_args.h"

#include <cwctype>

namespace lw::win {
namespace {

std::wstring_view Trim(std::wstring_view s) {
  while (!s.empty() && std::iswspace(s.front())) s.remove_prefix(1);
  while (!s.empty() && std::iswspace(s.back())) s.remove_suffix(1);
  return s;
}

// A window handle in decimal, as Windows passes it (0x hex is taken too).
uintptr_t Handle(std::wstring_view s) {
  s = Trim(s);
  int base = 10;
  if (s.size() > 2 && s[0] == L'0' && (s[1] == L'x' || s[1] == L'X')) {
    base = 16;
    s.remove_prefix(2);
  }
  uintptr_t v = 0;
  for (wchar_t c : s) {
    int d;
    if (c >= L'0' && c <= L'9') d = c - L'0';
    else if (base == 16 && c >= L'a' && c <= L'f') d = c - L'a' + 10;
    else if (base == 16 && c >= L'A' && c <= L'F') d = c - L'A' + 10;
    else break;
    v = v * static_cast<uintptr_t>(base) + static_cast<uintptr_t>(d);
  }
  return v;
}

}  // namespace

SaverArgs ParseSaverArgs(std::wstring_view args) {
  args = Trim(args);
  // The program's name may come quoted; callers pass what follows it.
  if (args.size() < 2 || (args[0] != L'/' && args[0] != L'-')) return {};
  const wchar_t letter = static_cast<wchar_t>(std::towlower(args[1]));
  std::wstring_view rest = args.substr(2);
  // The handle follows a colon or blanks.
  if (!rest.empty() && rest.front() == L':') rest.remove_prefix(1);
  switch (letter) {
    case L's':
      return {RunMode::Saver, 0};
    case L'p': {
      const uintptr_t h = Handle(rest);
      // A preview needs its window; without one there is nothing to show in.
      return h ? SaverArgs{RunMode::Preview, h} : SaverArgs{};
    }
    case L'c':
      return {RunMode::Dialog, Handle(rest)};
    default:
      return {};
  }
}

}  // namespace lw::win
