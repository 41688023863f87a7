#include "pictures.h"

#include <fstream>
#include <vector>

namespace lw::sim {

bool WritePpm(const gfx::Surface& s, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << s.Width() << ' ' << s.Height() << "\n255\n";
  std::vector<char> row(static_cast<std::size_t>(s.Width()) * 3);
  for (int y = 0; y < s.Height(); ++y) {
    const uint32_t* p = s.Row(y);
    for (int x = 0; x < s.Width(); ++x) {
      row[3 * x] = static_cast<char>((p[x] >> 16) & 0xFF);
      row[3 * x + 1] = static_cast<char>((p[x] >> 8) & 0xFF);
      row[3 * x + 2] = static_cast<char>(p[x] & 0xFF);
    }
    out.write(row.data(), static_cast<std::streamsize>(row.size()));
  }
  return static_cast<bool>(out.flush());
}

}  // namespace lw::sim
