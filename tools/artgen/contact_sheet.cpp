#include "contact_sheet.h"

#include "catalog.h"
#include "palette.h"
#include "pixfont.h"
#include "render.h"
#include "sheet.h"

#include <algorithm>
#include <string>
#include <vector>

namespace artgen {
namespace {

constexpr int kPad = 6;
constexpr int kLabel = 10;   // height of a frame-number label
constexpr int kTitle = 14;   // height of a sheet's name line
constexpr int kFullWidth = 1800; // frames wrap onto new rows at this width (before zooming)

// Transparent pixels show as a light checkerboard so the outlines read.
void PasteFrame(QImage& dst, const QImage& src, int sy, int fh, int dx, int dy, bool sprite) {
  for (int y = 0; y < fh; ++y) {
    const QRgb* s = reinterpret_cast<const QRgb*>(src.constScanLine(sy + y));
    QRgb* d = reinterpret_cast<QRgb*>(dst.scanLine(dy + y));
    for (int x = 0; x < src.width(); ++x) {
      QRgb c = s[x];
      if (sprite && c == kKey) c = (((x / 4) + (y / 4)) & 1) ? 0xFFE8E8E8 : 0xFFC8C8C8;
      d[dx + x] = c;
    }
  }
}

struct Placed {
  const PictureInfo* info;
  int y;  // top of the block
  int h;
};

}  // namespace

QImage MakeContactSheet(const std::vector<std::string>& names, int zoom) {
  // First pass: the height each sheet's block needs.
  const int kWidth = std::max(400, kFullWidth / zoom);
  std::vector<Placed> blocks;
  int y = kPad;
  for (const PictureInfo& s : Catalog()) {
    if (!names.empty() && std::find(names.begin(), names.end(), s.name) == names.end()) continue;
    const int perRow = std::max(1, (kWidth - kPad) / (s.width + kPad));
    const int rows = (s.frames + perRow - 1) / perRow;
    const int h = kTitle + rows * (s.frameHeight + kLabel + kPad);
    blocks.push_back({&s, y, h});
    y += h + kPad;
  }
  QImage sheet(kWidth, y, QImage::Format_RGB32);
  sheet.fill(0xFF606068);
  auto p = CrispPainter(sheet);
  for (const Placed& b : blocks) {
    const PictureInfo& s = *b.info;
    const QImage pic = RenderPicture(s);
    const std::string title = s.name + " " + std::to_string(s.width) + "x" + std::to_string(s.height()) +
                              (s.frames > 1 ? " (" + std::to_string(s.frames) + "x" + std::to_string(s.frameHeight) + ")" : "");
    DrawBlockText(*p, kPad, b.y + 2, title, 1, White());
    const int perRow = std::max(1, (kWidth - kPad) / (s.width + kPad));
    for (int f = 0; f < s.frames; ++f) {
      const int col = f % perRow, row = f / perRow;
      const int x = kPad + col * (s.width + kPad);
      const int fy = b.y + kTitle + row * (s.frameHeight + kLabel + kPad);
      // Frame 0 is the bottom band of the sheet.
      const int srcY = s.height() - (f + 1) * s.frameHeight;
      PasteFrame(sheet, pic, srcY, s.frameHeight, x, fy, s.sprite);
      if (s.frames > 1)
        DrawBlockText(*p, x, fy + s.frameHeight + 2, std::to_string(f), 1, Shade(Ramp::Yellow, 6));
    }
  }
  if (zoom > 1) return sheet.scaled(sheet.width() * zoom, sheet.height() * zoom);
  return sheet;
}

}  // namespace artgen
