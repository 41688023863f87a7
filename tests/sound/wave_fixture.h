// Writing and reading small wave files for the sound tests.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lwtest {

struct Wave {
  uint16_t formatTag = 1;
  uint16_t channels = 1;
  uint32_t rate = 44100;
  uint16_t bits = 16;
  std::vector<uint8_t> data;  // the data chunk's bytes
};

// A whole RIFF/WAVE file image for w.
std::vector<uint8_t> WaveBytes(const Wave& w);
void WriteFile(const std::filesystem::path& p, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadFile(const std::filesystem::path& p);
// A plain 16-bit PCM wave: its fmt and data chunks; nullopt for anything else.
std::optional<Wave> ParseWave(const std::vector<uint8_t>& file);

// 16-bit samples as little-endian bytes and back.
std::vector<uint8_t> S16Bytes(const std::vector<int16_t>& s);
std::vector<int16_t> S16Samples(const std::vector<uint8_t>& b);
// A test signal that never repeats within a few seconds, so that any slip shows.
std::vector<int16_t> Ramp(size_t n, int seed);

// A fresh empty directory, removed with the object.
class TempDir {
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

private:
  std::filesystem::path path_;
};

}  // namespace lwtest
