// The pictures of the saver window's form: the course and the title. Until
// the bitmap resources are embedded these are simple drawings of our own.
#pragma once
#include <QImage>

namespace lw {

QImage CoursePicture();  // 640 x 480
QImage TitlePicture();   // 640 x 480

}  // namespace lw
