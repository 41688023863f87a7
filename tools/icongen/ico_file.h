// A Windows icon file: one image for each size, 32-bit with alpha and its
// AND mask below 256 pixels, PNG-compressed at 256, as Windows reads them.
#pragma once
#include <QByteArray>
#include <QImage>
#include <vector>

namespace lw::icongen {

// `images` are square ARGB32 pictures of 16 to 256 pixels, smallest first.
QByteArray IcoFile(const std::vector<QImage>& images);

}  // namespace lw::icongen
