// Plain sizes and points for the saver's rules, free of any toolkit.
#pragma once

namespace lw {

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

inline constexpr Size kSceneSize{640, 480};

}  // namespace lw
