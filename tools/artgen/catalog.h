// Every picture the program carries: its name, size, frame layout and the
// routine that draws it.
#pragma once

#include <QImage>

#include <string>
#include <vector>

namespace artgen {

struct PictureInfo {
  std::string name;
  int width;
  int frameHeight;  // equal to the height for pictures drawn whole
  int frames;       // 1 for pictures drawn whole
  bool sprite;      // sprite sheets carry the key colour at (0, 0)
  QImage (*draw)(const PictureInfo&);

  int height() const { return frameHeight * frames; }
};

// All pictures, in a fixed order.
const std::vector<PictureInfo>& Catalog();
// The picture of that name, or nullptr.
const PictureInfo* FindPicture(const std::string& name);

}  // namespace artgen
