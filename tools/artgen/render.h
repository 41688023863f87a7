// Turns the catalog's drawings into the bytes of .bmp files.
#pragma once

#include "catalog.h"

#include <QImage>

#include <cstdint>
#include <vector>

namespace artgen {

// The picture drawn and mapped onto the palette, as RGB32 again, exactly as
// the .bmp file will show it.
QImage RenderPicture(const PictureInfo& info);

// How a picture uses the palette: distinct colours, and pixels drawn in a
// colour outside the palette (mapped to the nearest one).
struct PictureStats {
  int colours = 0;
  int approximated = 0;
};
PictureStats Stats(const PictureInfo& info);

// The whole .bmp file of the picture.
std::vector<uint8_t> RenderBmp(const PictureInfo& info);

}  // namespace artgen
