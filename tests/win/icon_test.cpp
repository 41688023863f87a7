// linkwise.scr carries its application icon: the first icon group, with an
// image for the small, the normal and the largest size.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/io/dospath.h"
#include "win/resource.h"
#include "win/win32.h"

namespace lw::win {
namespace {

TEST(SaverIcon, TheScreenSaverCarriesItsIcon) {
  // The unstripped saver sits beside the test programs.
  const std::filesystem::path scr = ProgramDir() / "linkwise.scr";
  HMODULE module = LoadLibraryExW(scr.wstring().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(module, nullptr) << scr;
  EXPECT_NE(FindResourceW(module, MAKEINTRESOURCEW(IDI_LINKWISE), MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */), nullptr);
  for (int side : {16, 32, 48, 256}) {
    SCOPED_TRACE(side);
    HICON icon = static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(IDI_LINKWISE), IMAGE_ICON, side, side, 0));
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP bm{};
    GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, side);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
  }
  FreeLibrary(module);
}

}  // namespace
}  // namespace lw::win
