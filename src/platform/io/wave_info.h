// The length of a RIFF/WAVE file from its header alone.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace lw {

struct WaveFormat {
  uint16_t formatTag = 0;
  uint16_t channels = 0;
  uint32_t sampleRate = 0;
  uint32_t byteRate = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
  uint32_t dataBytes = 0;
};

// Reads the fmt and data chunks; nullopt for anything that is not a plain wave file.
std::optional<WaveFormat> ReadWaveFormat(const std::string& path);
// The playing time in milliseconds, or nullopt when the file cannot be read.
std::optional<double> WaveDurationMs(const std::string& path);

}  // namespace lw
