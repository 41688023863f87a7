// Writes a buffer as a 16-bit PCM mono RIFF/WAVE file.
#pragma once
#include <string>

#include "dsp.h"

namespace sfx {

// Samples are clamped to [-1, 1] and rounded to the nearest step; throws
// std::runtime_error when the file cannot be written.
void WriteWave(const std::string& path, const Buffer& samples);

}  // namespace sfx
