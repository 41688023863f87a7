// Writes 8-bit paletted pictures as RLE8-compressed .bmp files.
#pragma once

#include <QRgb>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

// Compresses one picture of palette indices (rows top-down) into RLE8 data,
// rows bottom-up as the file stores them, ending with the end-of-bitmap mark.
std::vector<uint8_t> EncodeRle8(const std::vector<uint8_t>& indices, int width, int height);

// A whole .bmp file: file header, 40-byte info header, 256 palette entries,
// then the RLE8 data.
std::vector<uint8_t> MakeBmp8(const std::vector<uint8_t>& indices, int width, int height,
                              const std::array<QRgb, 256>& palette);

// Writes bytes to a file; throws std::runtime_error when writing fails.
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace artgen
