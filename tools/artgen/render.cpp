#include "render.h"

#include "bmp_rle8.h"
#include "palette.h"

#include <array>
#include <stdexcept>

namespace artgen {
namespace {

std::vector<uint8_t> Indices(const PictureSpec& spec) {
  QImage img = spec.draw(spec);
  if (img.width() != spec.width || img.height() != spec.height())
    throw std::logic_error(spec.name + ": drawn at the wrong size");
  std::vector<uint8_t> idx = ToIndices(img);
  // The sprite loader takes the transparent colour from the top-left pixel.
  if (spec.sprite) idx[0] = 0;
  return idx;
}

}  // namespace

QImage RenderPicture(const PictureSpec& spec) {
  const std::vector<uint8_t> idx = Indices(spec);
  QImage out(spec.width, spec.height(), QImage::Format_RGB32);
  const auto& pal = Palette();
  for (int y = 0; y < spec.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < spec.width; ++x) row[x] = pal[idx[static_cast<size_t>(y) * spec.width + x]];
  }
  return out;
}

PictureStats Stats(const PictureSpec& spec) {
  PictureStats st;
  const std::vector<uint8_t> idx = ToIndices(spec.draw(spec), &st.approximated);
  std::array<bool, 256> seen{};
  for (uint8_t i : idx) seen[i] = true;
  for (bool b : seen) st.colours += b;
  return st;
}

std::vector<uint8_t> RenderBmp(const PictureSpec& spec) {
  return MakeBmp8(Indices(spec), spec.width, spec.height(), Palette());
}

}  // namespace artgen
