// The drawing routines, one per picture or family of pictures.
#pragma once

#include "catalog.h"

#include <QImage>

namespace artgen {

QImage DrawPlaceholder(const PictureSpec& spec);
QImage DrawCourse(const PictureSpec& spec);
QImage DrawTitle(const PictureSpec& spec);
QImage DrawLogo(const PictureSpec& spec);

}  // namespace artgen
