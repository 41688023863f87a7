// A review picture: every sheet laid out frame by frame with labels.
#pragma once

#include <QImage>

#include <string>
#include <vector>

namespace artgen {

// Only the pictures named (all when empty), each pixel zoom x zoom.
QImage MakeContactSheet(const std::vector<std::string>& names = {}, int zoom = 1);

}  // namespace artgen
