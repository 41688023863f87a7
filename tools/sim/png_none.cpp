// A build without QtGui (Windows) writes traces only: no PNG frames.
#include "pictures.h"

namespace lw::sim {

bool WritePng(const gfx::Bitmap&, const std::string&) { return false; }

}  // namespace lw::sim
