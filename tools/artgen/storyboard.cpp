/*
 * Composes scenes from the rendered pictures and saves each as a PNG grid of labelled panels.
 * Scenes builds the whole plan as data, down to the list of pictures and course positions in a
 * panel. WriteStoryboard then walks it: Draw paints a panel's list over a fresh copy of the
 * course, and the crop is cut out, doubled and set in the grid. List order is paint order, so
 * later entries cover earlier ones. One picture cache serves the whole run.
 */
#include "storyboard.h"

#include "catalog.h"
#include "palette.h"
#include "pixfont.h"
#include "render.h"
#include "sheet.h"

#include <QRect>

#include <map>
#include <string>
#include <vector>

namespace artgen {
namespace {

struct Put {
  std::string name;
  int x, y;
  int frame;  // -1: drawn whole
};

struct Panel {
  std::string label;
  QRect crop;
  std::vector<Put> puts;
};

struct Scene {
  std::string name;
  std::vector<Panel> panels;
};

// Renders a picture on first request and keeps it for the panels that reuse it. The name must be
// one FindPicture knows. A returned reference stays valid while other pictures are added, because
// map nodes do not move.
class Pictures {
 public:
  const QImage& Get(const std::string& name) {
    auto it = cache_.find(name);
    if (it == cache_.end()) it = cache_.emplace(name, RenderPicture(*FindPicture(name))).first;
    return it->second;
  }

 private:
  std::map<std::string, QImage> cache_;
};

// Draws one frame of a sheet as the sprite would: frame 0 the bottom band,
// the key colour left out.
void Draw(QImage& dst, Pictures& pics, const Put& put) {
  const PictureInfo* info = FindPicture(put.name);
  const QImage& src = pics.Get(put.name);
  const int fh = put.frame < 0 ? src.height() : info->frameHeight;
  // With a 520-row sheet and 130-row frames, frame 0 is read from row 390 and frame 3 from row 0.
  // Frame 4 would give -130, and the check below then draws nothing.
  const int sy = put.frame < 0 ? 0 : src.height() - (put.frame + 1) * fh;
  if (sy < 0) return;
  for (int y = 0; y < fh; ++y)
    for (int x = 0; x < src.width(); ++x) {
      const QRgb c = src.pixel(x, sy + y) | 0xFF000000;
      const int dx = put.x + x, dy = put.y + y;
      // Positions may lie partly off the course: a picture put at x -88 loses its 88 leftmost
      // columns here.
      if (c != kKey && dx >= 0 && dy >= 0 && dx < dst.width() && dy < dst.height()) dst.setPixel(dx, dy, c);
    }
}

// The golfer addressing his ball with the item in his hand, at (gx, gy).
std::vector<Panel> AddressPanels(int gx, int gy) {
  std::vector<Panel> out;
  for (int f : {4, 2, 1, 0, 7, 12}) {
    // The item follows the hands, so its offset depends on the frame: from (330, 230) it lands at
    // (310, 232) for frame 0, (310, 248) for frame 1 and (308, 217) for the rest.
    const int sx = f == 0 ? gx - 20 : (f == 1 ? gx - 20 : gx - 22);
    const int sy = f == 0 ? gy + 2 : (f == 1 ? gy + 18 : gy - 13);
    out.push_back({"TAKE " + std::to_string(f), QRect(gx - 40, gy - 20, 160, 130),
                   {{"STUFF", sx, sy, f == 12 ? 3 : 0}, {"BAG", gx + 5, gy + 45, -1}, {"TAKE", gx, gy, f},
                    {"BALL", gx + 26, gy + 88, 0}}});
  }
  return out;
}

std::vector<Scene> Scenes() {
  std::vector<Scene> s;
  const int gx = 330, gy = 230;
  s.push_back({"address", AddressPanels(gx, gy)});
  {
    Scene sc{"drive", {}};
    for (int f : {0, 2, 4, 6, 8, 9, 10, 14, 19}) {
      // The ball's depth key (its y + 10) is past the golfer's (his y + 95),
      // so it is drawn over him, as the compositor does.
      std::vector<Put> puts = {{"BAG", gx + 5, gy + 45, -1}, {"DRIVE", gx, gy, f}};
      // The test works on the last digit, so of the frames listed 0 to 6, 10 and 14 show the ball
      // on the ground, while 8, 9 and 19 do not.
      if (f % 10 <= 6) puts.push_back({"BALL", gx + 26, gy + 88, 0});
      if (f == 6) puts.push_back({"DIVOT", gx + 50, gy + 50, 1});
      sc.panels.push_back({"DRIVE " + std::to_string(f), QRect(gx - 40, gy - 20, 170, 140), puts});
    }
    s.push_back(sc);
  }
  {
    Scene sc{"putt", {}};
    for (int f : {0, 2, 3, 5, 7, 14, 16, 17, 19, 23}) {
      // Frames 14 and 16 are put 8 left and 4 down; the ball and the crop stay where they are.
      const int x = f >= 14 && f <= 16 ? gx - 8 : gx, y = f >= 14 && f <= 16 ? gy + 4 : gy;
      sc.panels.push_back({"PUTT " + std::to_string(f), QRect(gx - 40, gy - 20, 160, 130),
                           {{"PUTT", x, y, f}, {"BALL", gx + 26, gy + 88, 0}}});
    }
    for (int f : {0, 4})
      sc.panels.push_back({"HSIGHT " + std::to_string(f), QRect(gx - 40, gy - 20, 160, 130),
                           {{"HSIGHT", gx, gy, f}, {"BALL", gx + 26, gy + 88, 0}}});
    s.push_back(sc);
  }
  {
    Scene sc{"bag", {}};
    for (int f = 0; f < 6; ++f) {
      std::vector<Put> puts;
      if (f == 5) puts.push_back({"BAG", gx + 5, gy + 45, -1});
      puts.push_back({"DROPBAG", gx, gy, f});
      sc.panels.push_back({"DROPBAG " + std::to_string(f), QRect(gx - 40, gy - 20, 160, 130), puts});
    }
    const char* dirs[] = {"UP", "UP-RIGHT", "RIGHT", "DOWN-RIGHT", "DOWN", "DOWN-LEFT", "LEFT", "UP-LEFT"};
    // Directions lie four frames apart in the sheet, so DOWN, at index 4, shows frame 16.
    for (int d = 0; d < 8; ++d)
      sc.panels.push_back({std::string("WALK ") + dirs[d], QRect(gx - 40, gy - 20, 160, 130), {{"HWALK", gx, gy, d * 4}}});
    s.push_back(sc);
  }
  {
    // Fishing from the bank: he walked to (275, 180) and stands 100 left, 6 down.
    Scene sc{"fishing", {}};
    const int fx = 175, fy = 186;
    // Offsets of the catch from the angler, indexed by frame. Entries 0 to 9 only keep the index
    // aligned, since the catch is added from frame 10 on. Frame 12 puts it at (175 + 88, 186 + 32)
    // = (263, 218).
    const int cx[15] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30, 70, 88, 124, 86};
    const int cy[15] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 36, 32, 32, 16, 36};
    for (int f : {0, 3, 5, 8, 10, 11, 12, 13, 14}) {
      std::vector<Put> puts = {{"BAG", 280 + 12, 225 - 12, -1}, {"FISH", fx, fy, f}};
      if (f >= 10) puts.push_back({"CATCH", fx + cx[f], fy + cy[f], f == 13 ? 0 : 2});
      sc.panels.push_back({"FISH " + std::to_string(f), QRect(150, 160, 240, 150), puts});
    }
    sc.panels.push_back({"THROWN BACK", QRect(150, 160, 240, 150),
                         {{"FISH", fx, fy, 5}, {"CATCH", fx - 10, fy + 50, 6}}});
    s.push_back(sc);
  }
  {
    // The pond: the alligator bringing the ball, the periscope, the monster.
    Scene sc{"pond", {}};
    for (int f = 0; f < 4; ++f) {
      // Frames 0 to 2 sit at -88, -86 and -84, and frame 3 jumps to -48. The ball is placed from
      // the same x, so both must move together.
      const int x = f < 3 ? -88 + 2 * f : -48;
      sc.panels.push_back({"GATOR " + std::to_string(f), QRect(0, 300, 200, 130),
                           {{"GATOR", x, 336, f}, {"BALL", x + 110, 336 + 40 - 4 * f, 0}}});
    }
    for (int f : {0, 2, 3, 5})
      sc.panels.push_back({"PSCOPE " + std::to_string(f), QRect(40, 200, 160, 100), {{"PSCOPE", 90, 230, f}}});
    for (int f : {0, 1})
      sc.panels.push_back({"PIPES AND MONSTER " + std::to_string(f), QRect(0, 160, 400, 200),
                           {{"NESSIE", 60, 200, f * 2}, {"PIPES", 300, 190, f}}});
    s.push_back(sc);
  }
  {
    // The green: the flag, the gopher with the ball, the screen ball and glass.
    Scene sc{"green", {}};
    sc.panels.push_back({"FLAG", QRect(160, 240, 200, 150), {{"FLAG", 220, 270, -1}, {"BALL", 258 - 3, 359 - 3, 0}}});
    sc.panels.push_back({"GOPHER 0", QRect(160, 240, 200, 150), {{"FLAG", 220, 270, -1}, {"GOPHER", 240, 315, 0}}});
    sc.panels.push_back({"GOPHER 6", QRect(160, 240, 200, 150),
                         {{"FLAG", 220, 270, -1}, {"GOPHER", 240, 315, 6}, {"BALL", 240, 327, 0}}});
    for (int f = 0; f < 6; ++f)
      sc.panels.push_back({"SBALL " + std::to_string(f), QRect(200, 150, 320, 240), {{"SBALL", 330 + f * 12, 260 - f * 4, f}}});
    // The ball stands where frame 5 of the loop above left it, (330 + 60, 260 - 20) = (390, 240).
    // Its middle is 35 further each way, (425, 275), which is also 320 + 105 and 190 + 85 for the
    // glass.
    sc.panels.push_back({"SHATTER", QRect(200, 150, 320, 240),
                         {{"SBALL", 390, 240, 5}, {"SHATTER", 320, 190, -1}}});
    s.push_back(sc);
  }
  {
    // The bunker at the right edge: spray, sinking, finds.
    Scene sc{"bunker", {}};
    const int bx = 520, by = 260;
    for (int f : {1, 5, 9, 12, 15, 17}) {
      // Frames 12, 15 and 17 give 32, 80 and 112, but the golfer is lowered by at most 48. The
      // sand is painted after him and covers him where they overlap.
      const int sink = f > 10 ? (f - 10) * 16 : 0;
      sc.panels.push_back({"SAND " + std::to_string(f), QRect(bx - 60, by - 100, 200, 260),
                           {{"DRIVE", bx, by + std::min(sink, 48), 0}, {"SAND", bx - 40, by + 40, f}}});
    }
    const int sx = bx - 40, sy = by + 40;
    // Frames 2 and 4 are put 88 above the sand's origin, frames 0 and 6 only 80.
    for (int f : {0, 2, 4, 6})
      sc.panels.push_back({"CHINA " + std::to_string(f), QRect(bx - 60, by - 100, 200, 260),
                           {{"SAND", sx, sy, 17}, {"CHINA", sx + 52, sy - (f >= 2 ? 88 : 80) + (f > 4 ? 8 : 0), f}}});
    for (int f : {1, 3})
      sc.panels.push_back({"MINER " + std::to_string(f), QRect(bx - 60, by - 100, 200, 260),
                           {{"SAND", sx, sy, 17}, {"MINER", sx + 52, sy - 80 + (f > 1 ? 12 : 0), f}}});
    sc.panels.push_back({"OIL", QRect(bx - 60, by - 100, 200, 260), {{"SAND", sx, sy, 17}, {"OIL", sx + 52, sy - 80, 1}}});
    // Unlike the other finds, the bone goes before the sand, so the sand hides the part it
    // overlaps.
    sc.panels.push_back({"BONE", QRect(bx - 60, by - 100, 200, 260),
                         {{"BONE", bx, sy - 52, 2}, {"SAND", sx, sy, 17}}});
    s.push_back(sc);
  }
  return s;
}

}  // namespace

// Stops with 1 at the first picture that cannot be saved; boards already written stay. The
// directory must exist, as saving does not create it.
int WriteStoryboard(const std::string& dir) {
  Pictures pics;
  const QImage course = pics.Get("COURSE");
  for (const Scene& sc : Scenes()) {
    constexpr int kZoom = 2, kPad = 8, kCols = 4;
    int cellW = 0, cellH = 0;
    // One cell size serves the whole scene, taken from its widest and its tallest crop, so smaller
    // crops leave board colour around them.
    for (const Panel& p : sc.panels) {
      cellW = std::max(cellW, p.crop.width() * kZoom);
      cellH = std::max(cellH, p.crop.height() * kZoom);
    }
    const int n = static_cast<int>(sc.panels.size());
    // Rows round up: nine panels make 4 columns and 3 rows. The 14 added to the cell height is the
    // strip for the label.
    const int cols = std::min(n, kCols), rows = (n + kCols - 1) / kCols;
    QImage board(kPad + cols * (cellW + kPad), kPad + rows * (cellH + 14 + kPad), QImage::Format_RGB32);
    board.fill(0xFF404048);
    auto paint = CrispPainter(board);
    for (int i = 0; i < n; ++i) {
      const Panel& p = sc.panels[i];
      // Each panel needs its own copy, or its pictures would show up in the next one.
      QImage scene = course.copy();
      for (const Put& put : p.puts) Draw(scene, pics, put);
      const QImage crop = scene.copy(p.crop).scaled(p.crop.width() * kZoom, p.crop.height() * kZoom);
      const int x = kPad + (i % kCols) * (cellW + kPad), y = kPad + (i / kCols) * (cellH + 14 + kPad);
      paint->drawImage(x, y + 14, crop);
      DrawBlockText(*paint, x, y + 3, p.label, 1, White());
    }
    paint->end();
    if (!board.save(QString::fromStdString(dir + "/" + sc.name + ".png"), "PNG")) return 1;
  }
  return 0;
}

}  // namespace artgen
