#include "sprite/resource_bitmap.h"

#include <cstring>
#include <vector>

#include "platform/errors.h"
#include "platform/gfx/dib_bitmap.h"
#include "platform/gfx/display.h"

namespace lw {
namespace {

using namespace gfx;

uint32_t Read32(std::span<const uint8_t> d, std::size_t at) {
  return static_cast<uint32_t>(d[at]) | (static_cast<uint32_t>(d[at + 1]) << 8) |
         (static_cast<uint32_t>(d[at + 2]) << 16) | (static_cast<uint32_t>(d[at + 3]) << 24);
}

void RequireInfoHeader(std::span<const uint8_t> header) {
  if (header.size() < kBitmapInfoHeaderSize) throw EDibError("the resource is too short for its header");
}

// Runs `release` when the scope ends, however it ends.
template <class F>
struct Finally {
  F release;
  ~Finally() { release(); }
};
template <class F>
Finally(F) -> Finally<F>;

}  // namespace

int16_t ResourceColorCount(std::span<const uint8_t> header) {
  RequireInfoHeader(header);
  const uint32_t clrUsed = Read32(header, 32);
  if (clrUsed != 0) return static_cast<int16_t>(clrUsed & 0xFFFF);
  const unsigned bits = header[14] | (header[15] << 8);
  if (bits == 1 || bits == 4 || bits == 8) return static_cast<int16_t>(1 << bits);
  return 0;
}

std::unique_ptr<Palette> CreateResourcePalette(std::span<const uint8_t> header) {
  const int n = ResourceColorCount(header);
  if (n <= 2) return nullptr;
  std::vector<uint8_t> block(LogPaletteSize(n), 0);
  block[0] = kPaletteVersion & 0xFF, block[1] = kPaletteVersion >> 8;
  block[2] = static_cast<uint8_t>(n), block[3] = static_cast<uint8_t>(n >> 8);
  std::vector<PaletteEntry> entries(static_cast<std::size_t>(n));
  {
    std::unique_ptr<DeviceContext> dc = GetDC(nullptr);
    Finally release{[&] { ReleaseDC(nullptr, std::move(dc)); }};
    const int systemSize = GetDeviceCaps(*dc, SIZEPALETTE);
    if (n == 16 && systemSize >= 16) {
      GetSystemPaletteEntries(*dc, 0, 8, entries.data());
      GetSystemPaletteEntries(*dc, systemSize - 8, 8, entries.data() + 8);
    } else {
      if (header.size() < kBitmapInfoHeaderSize + 4 * static_cast<std::size_t>(n))
        throw EDibError("the resource's colour table is truncated");
      for (int i = 0; i < n; ++i) {
        const uint8_t* q = header.data() + kBitmapInfoHeaderSize + 4 * i;  // blue, green, red, reserved
        entries[i] = PaletteEntry{q[2], q[1], q[0], 0};
      }
    }
  }
  for (int i = 0; i < n; ++i) {
    uint8_t* q = block.data() + 4 + 4 * i;
    q[0] = entries[i].peRed, q[1] = entries[i].peGreen, q[2] = entries[i].peBlue, q[3] = entries[i].peFlags;
  }
  return CreatePalette(block);
}

std::unique_ptr<Bitmap> LoadResourceBitmap(std::string_view name, ResourceModule& module) {
  char buffer[81] = {};
  std::memcpy(buffer, name.data(), std::min<std::size_t>(name.size(), 80));
  const ResourceInfo info = FindResource(module, buffer, RT_BITMAP);
  if (!info) throw EResNotFound("The bitmap resource \"" + std::string(buffer) + "\" was not found.");
  const ResourceHandle memory = LoadResource(module, info);
  const std::span<const uint8_t> header(LockResource(memory), SizeofResource(module, info));
  Finally releaseResource{[&] {
    GlobalUnlock(memory);
    FreeResource(memory);
  }};

  auto bitmap = std::make_unique<Bitmap>();
  const int colors = ResourceColorCount(header);
  std::unique_ptr<DeviceContext> dc = GetDC(GetFocus());
  Finally releaseDc{[&] { ReleaseDC(GetFocus(), std::move(dc)); }};

  bitmap->SetPalette(CreateResourcePalette(header));
  const Palette* previous = nullptr;
  if (bitmap->GetPalette()) {
    previous = SelectPalette(*dc, bitmap->GetPalette(), false);
    RealizePalette(*dc);
  }
  // A colour count read as negative or a table past the end would put the
  // pixels outside the resource.
  const int64_t offset = int64_t{Read32(header, 0)} + 4 * int64_t{colors};
  if (offset < 0 || offset > static_cast<int64_t>(header.size()))
    throw EDibError("the pixel data lies outside the resource");
  bitmap->SetHandle(CreateDIBitmap(*dc, header, CBM_INIT, header.subspan(static_cast<std::size_t>(offset)),
                                   DIB_RGB_COLORS));
  if (bitmap->GetPalette()) SelectPalette(*dc, previous, true);
  return bitmap;
}

}  // namespace lw
