#include "scrn/resource_pictures.h"

#include "bitmap_resources.h"
#include "sprite/resource_bitmap.h"

namespace lw {

void EnsureBitmapResources() {
  static const bool registered = (res::RegisterBitmaps(), true);
  (void)registered;
}

QImage ResourcePicture(std::string_view name) {
  EnsureBitmapResources();
  try {
    auto bmp = LoadResourceBitmap(name);
    QImage img(reinterpret_cast<const uchar*>(bmp->Pixels().Pixels()), bmp->Width(), bmp->Height(),
               bmp->Width() * 4, QImage::Format_RGB32);
    return img.copy();  // the bitmap goes away with this call
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace lw
