#include "win/saver_args.h"

#include <optional>
#include <vector>

#include "saver/mode.h"
#include "win/wide.h"

namespace lw::win {
namespace {

bool Blank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; }

// The parameters split at blanks; a quoted stretch keeps its blanks.
std::vector<std::wstring> Split(std::wstring_view s) {
  std::vector<std::wstring> params;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && Blank(s[i])) ++i;
    if (i == s.size()) break;
    std::wstring p;
    bool quoted = false;
    for (; i < s.size() && (quoted || !Blank(s[i])); ++i) {
      if (s[i] == L'"') quoted = !quoted;
      else p += s[i];
    }
    params.push_back(std::move(p));
  }
  return params;
}

// Only the letters a to z change.
std::wstring Upper(std::wstring_view s) {
  std::wstring u(s);
  for (wchar_t& c : u)
    if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
  return u;
}

// A window handle in decimal, as Windows passes it (0x hex is taken too);
// nothing for a text that is no handle.
std::optional<uintptr_t> Handle(std::wstring_view s) {
  uintptr_t base = 10;
  if (s.size() > 2 && s[0] == L'0' && (s[1] == L'x' || s[1] == L'X')) {
    base = 16;
    s.remove_prefix(2);
  }
  if (s.empty()) return std::nullopt;
  uintptr_t v = 0;
  for (wchar_t c : s) {
    uintptr_t d;
    if (c >= L'0' && c <= L'9') d = static_cast<uintptr_t>(c - L'0');
    else if (base == 16 && c >= L'a' && c <= L'f') d = static_cast<uintptr_t>(c - L'a' + 10);
    else if (base == 16 && c >= L'A' && c <= L'F') d = static_cast<uintptr_t>(c - L'A' + 10);
    else return std::nullopt;
    v = v * base + d;
  }
  if (v == 0) return std::nullopt;
  return v;
}

}  // namespace

SaverArgs ParseSaverArgs(std::wstring_view args) {
  const std::vector<std::wstring> params = Split(args);
  if (params.empty()) return {};
  // The saver's rule is the one every shell shares.
  if (IsSaverMode({Narrow(params[0])})) return {RunMode::Saver, 0, false};
  const std::wstring first = Upper(params[0]);
  // The window follows a colon or comes as the next parameter.
  const std::wstring_view head = std::wstring_view(first).substr(0, 3);
  if (first == L"/P" || head == L"/P:") {
    const auto h = first == L"/P" ? (params.size() > 1 ? Handle(params[1]) : std::nullopt)
                                  : Handle(std::wstring_view(params[0]).substr(3));
    // A preview needs its window; without one there is nothing to show in.
    if (h) return {RunMode::Preview, *h, false};
    return {};
  }
  if (first == L"/C") return {RunMode::Dialog, 0, true};
  if (head == L"/C:") {
    if (const auto h = Handle(std::wstring_view(params[0]).substr(3))) return {RunMode::Dialog, *h, false};
    return {RunMode::Dialog, 0, true};
  }
  return {};
}

std::string DescribeMode(const SaverArgs& args) {
  switch (args.mode) {
    case RunMode::Saver:
      return "saver";
    case RunMode::Preview:
      return "preview " + std::to_string(args.window);
    case RunMode::Dialog:
      break;
  }
  if (args.ownerIsForeground) return "dialog foreground";
  return args.window ? "dialog " + std::to_string(args.window) : "dialog";
}

}  // namespace lw::win
