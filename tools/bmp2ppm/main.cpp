// Decodes a .bmp file (file header, then the DIB) with the program's own
// decoder and writes it as a binary PPM. A refused file gives one line on
// stderr and exit code 1, so bad files can be tried from outside.
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gfx/dib.h"

namespace {

constexpr std::streamoff kMaxFileBytes = std::streamoff{1} << 28;

int Fail(const std::string& what) {
  std::fprintf(stderr, "linkwise-bmp2ppm: %s\n", what.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: linkwise-bmp2ppm IN.bmp OUT.ppm\n");
    return 2;
  }
  const std::string in = argv[1], out = argv[2];
  std::ifstream f(in, std::ios::binary | std::ios::ate);
  if (!f) return Fail(in + ": cannot open the file");
  const std::streamoff size = f.tellg();
  if (size > kMaxFileBytes) return Fail(in + ": the file is too large");
  f.seekg(0);
  std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
  if (!f.read(reinterpret_cast<char*>(bytes.data()), size)) return Fail(in + ": cannot read the file");

  lw::gfx::Surface s;
  try {
    s = lw::gfx::DecodeBmpFile(bytes);
  } catch (const std::exception& e) {
    return Fail(in + ": " + e.what());
  }

  std::string ppm = "P6\n" + std::to_string(s.Width()) + " " + std::to_string(s.Height()) + "\n255\n";
  ppm.reserve(ppm.size() + s.PixelCount() * 3);
  for (std::size_t i = 0; i < s.PixelCount(); ++i) {
    const uint32_t p = s.Pixels()[i];
    ppm += static_cast<char>(p >> 16);
    ppm += static_cast<char>(p >> 8);
    ppm += static_cast<char>(p);
  }
  std::ofstream o(out, std::ios::binary);
  if (!o.write(ppm.data(), static_cast<std::streamsize>(ppm.size())) || !o.flush())
    return Fail(out + ": cannot write the file");
  return 0;
}
