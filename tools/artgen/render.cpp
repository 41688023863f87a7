/*
 * Runs a catalog entry's draw function and reduces the result to palette indices, which leave as
 * an RGB32 picture, as .bmp bytes or as usage counts. RenderPicture and RenderBmp both go through
 * Indices, so preview and file agree, corner pixel included. A drawing of the wrong size throws
 * there, before its indices are used.
 */
#include "render.h"

#include "bmp_rle8.h"
#include "palette.h"

#include <array>
#include <stdexcept>

namespace artgen {
namespace {

std::vector<uint8_t> Indices(const PictureInfo& info) {
  QImage img = info.draw(info);
  if (img.width() != info.width || img.height() != info.height())
    throw std::logic_error(info.name + ": drawn at the wrong size");
  std::vector<uint8_t> idx = ToIndices(img);
  // The sprite loader takes the transparent colour from the top-left pixel.
  if (info.sprite) idx[0] = 0;
  return idx;
}

}  // namespace

QImage RenderPicture(const PictureInfo& info) {
  const std::vector<uint8_t> idx = Indices(info);
  QImage out(info.width, info.height(), QImage::Format_RGB32);
  const auto& pal = Palette();
  for (int y = 0; y < info.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < info.width; ++x) row[x] = pal[idx[static_cast<size_t>(y) * info.width + x]];
  }
  return out;
}

// Calls ToIndices directly, so the size check and the sprite's corner change do not apply here.
// The key colour counts as a colour if drawn.
PictureStats Stats(const PictureInfo& info) {
  PictureStats st;
  const std::vector<uint8_t> idx = ToIndices(info.draw(info), &st.approximated);
  std::array<bool, 256> seen{};
  for (uint8_t i : idx) seen[i] = true;
  for (bool b : seen) st.colours += b;
  return st;
}

std::vector<uint8_t> RenderBmp(const PictureInfo& info) {
  return MakeBmp8(Indices(info), info.width, info.height(), Palette());
}

}  // namespace artgen
