// The window's pictures from the program's bitmap resources.
#pragma once
#include <QImage>
#include <string_view>

namespace lw {

// Registers the embedded bitmaps once.
void EnsureBitmapResources();
// The bitmap resource `name` as an RGB32 image; a null image when it is missing.
QImage ResourcePicture(std::string_view name);

}  // namespace lw
