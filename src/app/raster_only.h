// The saver and the dialog draw in software: on Wayland, Qt's client needs
// no GL buffer integration, which would load EGL and Mesa (some 50 MB).
#pragma once

namespace lw {

// Unless the environment names one, tells Qt's Wayland client to load no
// client buffer integration, and keeps the two warnings Qt prints about it
// off standard error. Call before the application object exists.
void UseRasterBuffersOnly();

}  // namespace lw
