// A sprite sheet being drawn: frames are equal bands stacked vertically, the
// first frame at the bottom. Painting a frame is clipped to its band.
#pragma once

#include "catalog.h"

#include <QImage>
#include <QPainter>

#include <memory>

namespace artgen {

class Sheet {
 public:
  explicit Sheet(const PictureInfo& info);

  int width() const { return img_.width(); }
  int frameHeight() const { return fh_; }
  int frames() const { return frames_; }

  // A painter whose origin is the top-left corner of frame i, clipped to it,
  // with antialiasing off.
  std::unique_ptr<QPainter> Frame(int i);

  QImage Take() { return std::move(img_); }

 private:
  QImage img_;
  int fh_;
  int frames_;
};

// A painter set up for crisp drawing on a whole picture.
std::unique_ptr<QPainter> CrispPainter(QImage& img);

}  // namespace artgen
