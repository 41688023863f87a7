/*
 * Builds wave file images in memory and takes them apart again, with the samples and scratch
 * directories the tests feed them from. WaveBytes appends each field low byte first through Put16
 * and Put32, and ParseWave walks the chunks and reads the fields back with Le.
 */
#include "wave_fixture.h"

#include <unistd.h>

#include <cstring>
#include <fstream>
#include <stdexcept>

namespace lwtest {
namespace {
void Put16(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(x & 0xFF);
  v.push_back((x >> 8) & 0xFF);
}
void Put32(std::vector<uint8_t>& v, uint32_t x) {
  Put16(v, x & 0xFFFF);
  Put16(v, x >> 16);
}
// Goes from the highest byte down, so 44 AC 00 00 (hex) gives 0xAC44, 44100. The caller checks
// that n bytes exist at the offset.
uint32_t Le(const std::vector<uint8_t>& b, size_t at, int n) {
  uint32_t x = 0;
  for (int i = n - 1; i >= 0; --i) x = (x << 8) | b[at + i];
  return x;
}
}  // namespace

std::vector<uint8_t> WaveBytes(const Wave& w) {
  std::vector<uint8_t> f = {'R', 'I', 'F', 'F'};
  // 36 counts what follows this field besides the data: 4 for "WAVE", 24 for the fmt chunk and 8
  // for the data chunk's header.
  Put32(f, static_cast<uint32_t>(36 + w.data.size()));
  for (char c : std::string("WAVEfmt ")) f.push_back(static_cast<uint8_t>(c));
  Put32(f, 16);
  Put16(f, w.formatTag);
  Put16(f, w.channels);
  Put32(f, w.rate);
  // Bytes in one frame: 2 channels of 8 bits give 2. Times the rate it is the bytes per second,
  // 88200 for a default Wave.
  const uint32_t block = w.channels * (w.bits / 8u);
  Put32(f, w.rate * block);
  Put16(f, block);
  Put16(f, w.bits);
  for (char c : std::string("data")) f.push_back(static_cast<uint8_t>(c));
  Put32(f, static_cast<uint32_t>(w.data.size()));
  f.insert(f.end(), w.data.begin(), w.data.end());
  if (w.data.size() & 1) f.push_back(0);
  return f;
}

void WriteFile(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open is caught here as well, since writing to an unopened stream leaves it failed.
  if (!out) throw std::runtime_error("cannot write " + p.string());
}

// A file that cannot be opened reads as an empty vector.
std::vector<uint8_t> ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::optional<Wave> ParseWave(const std::vector<uint8_t>& f) {
  if (f.size() < 12 || std::memcmp(f.data(), "RIFF", 4) != 0 || std::memcmp(f.data() + 8, "WAVE", 4) != 0)
    return std::nullopt;
  Wave w;
  bool fmt = false;
  for (size_t at = 12; at + 8 <= f.size();) {
    const uint32_t size = Le(f, at + 4, 4);
    if (at + 8 + size > f.size()) return std::nullopt;
    // The last field read ends 16 bytes into the chunk's body, so a shorter fmt chunk is passed
    // over.
    if (std::memcmp(f.data() + at, "fmt ", 4) == 0 && size >= 16) {
      w.formatTag = static_cast<uint16_t>(Le(f, at + 8, 2));
      w.channels = static_cast<uint16_t>(Le(f, at + 10, 2));
      w.rate = Le(f, at + 12, 4);
      w.bits = static_cast<uint16_t>(Le(f, at + 22, 2));
      fmt = true;
    } else if (std::memcmp(f.data() + at, "data", 4) == 0 && fmt) {
      w.data.assign(f.begin() + static_cast<long>(at) + 8, f.begin() + static_cast<long>(at + 8 + size));
      return w;
    }
    // Chunks start at even offsets, so a 5-byte body moves on by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  return std::nullopt;
}

std::vector<uint8_t> S16Bytes(const std::vector<int16_t>& s) {
  std::vector<uint8_t> b;
  for (int16_t v : s) Put16(b, static_cast<uint16_t>(v));
  return b;
}

std::vector<int16_t> S16Samples(const std::vector<uint8_t>& b) {
  std::vector<int16_t> s(b.size() / 2);
  for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<int16_t>(b[2 * i] | (b[2 * i + 1] << 8));
  return s;
}

// The same n and seed give the same samples, each from -10000 to 9999. The state wraps at 32 bits,
// and its upper half is used because the low bits of such a generator repeat quickly.
std::vector<int16_t> Ramp(size_t n, int seed) {
  std::vector<int16_t> s(n);
  uint32_t x = 0x12345u + static_cast<uint32_t>(seed) * 7919u;
  for (size_t i = 0; i < n; ++i) {
    x = x * 1664525u + 1013904223u;
    // Never zero, so that a sample of the cue cannot be mistaken for silence.
    int v = static_cast<int>((x >> 16) % 20000) - 10000;
    s[i] = static_cast<int16_t>(v == 0 ? 1 : v);
  }
  return s;
}

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "lwsound.XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in tmpl, so path_ is set only afterwards.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
}

TempDir::~TempDir() {
  // With an error code remove_all reports failure without throwing, which a destructor must not
  // do.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace lwtest
