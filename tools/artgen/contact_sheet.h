// A review picture: every sheet laid out frame by frame with labels.
#pragma once

#include <QImage>

namespace artgen {

QImage MakeContactSheet();

}  // namespace artgen
