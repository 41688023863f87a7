// The pictures of the forms: the course and the title of the saver window,
// the dialog's logo. They come from the program's bitmap resources; where a
// resource is missing, a plain drawing stands in.
#pragma once
#include <QImage>

namespace lw {

QImage CoursePicture();  // 640 x 480
QImage TitlePicture();   // 640 x 480
QImage LogoPicture();

// A bitmap resource of the program as a picture; a null image when absent.
QImage ResourcePicture(const char* name);

}  // namespace lw
