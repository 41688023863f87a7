// The Win32 API for the shell. The core has names of its own that the
// Windows headers define as macros (SRCCOPY, BI_RGB, RT_BITMAP, ...), so
// here the macros give way to constants of the same values.
#pragma once
#include <windows.h>
#include <commctrl.h>
#include <mmsystem.h>

namespace lw::win {
inline constexpr DWORD kSrcCopy = SRCCOPY;
inline constexpr DWORD kBiRgb = BI_RGB;
}  // namespace lw::win

#undef SRCCOPY
#undef SRCAND
#undef SRCPAINT
#undef BI_RGB
#undef BI_RLE8
#undef BI_RLE4
#undef BI_BITFIELDS
#undef RT_BITMAP
