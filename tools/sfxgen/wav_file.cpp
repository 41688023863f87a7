/*
 * Builds the complete file in memory, header then samples, and writes it in one call; the Put
 * helpers fix little-endian order whatever the host's.
 */
#include "wav_file.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

namespace sfx {
namespace {
void Put16(std::string& s, uint32_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& s, uint32_t v) {
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}
}  // namespace

void WriteWave(const std::string& path, const Buffer& samples) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::string f = "RIFF";
  // The RIFF size omits its own first eight bytes: a 44-byte header counts as 36.
  Put32(f, 36 + dataBytes);
  f += "WAVEfmt ";
  Put32(f, 16);
  Put16(f, 1);  // PCM
  Put16(f, 1);  // mono
  Put32(f, kRate);
  Put32(f, kRate * 2);
  Put16(f, 2);
  Put16(f, 16);
  f += "data";
  Put32(f, dataBytes);
  for (double v : samples) {
    // Clamping before scaling keeps the result within 16 bits: 0.5 gives 16384, 3.0 gives 32767.
    const long q = std::lround(std::fmax(-1.0, std::fmin(1.0, v)) * 32767.0);
    Put16(f, static_cast<uint32_t>(static_cast<int16_t>(q)) & 0xFFFF);
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(f.data(), static_cast<std::streamsize>(f.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace sfx
