// Logical palettes: the LOGPALETTE block layout and the palette object made from it.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace lw::gfx {

struct PaletteEntry {
  uint8_t peRed = 0, peGreen = 0, peBlue = 0, peFlags = 0;
  bool operator==(const PaletteEntry&) const = default;
};

class Palette {
public:
  explicit Palette(std::vector<PaletteEntry> entries) : entries_(std::move(entries)) {}
  const std::vector<PaletteEntry>& Entries() const { return entries_; }
  bool operator==(const Palette&) const = default;

private:
  std::vector<PaletteEntry> entries_;
};

// palVersion (16 bits), palNumEntries (16 bits), then four bytes per entry.
constexpr uint16_t kPaletteVersion = 0x300;
constexpr std::size_t LogPaletteSize(int entries) { return static_cast<std::size_t>(entries - 1) * 4 + 8; }

// Makes a palette from a LOGPALETTE block. Throws lw::Exception when the
// block is shorter than its entry count says, or the version is wrong.
std::unique_ptr<Palette> CreatePalette(std::span<const uint8_t> logPalette);

}  // namespace lw::gfx
