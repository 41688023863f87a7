/*
 * Builds the library in memory, then writes it as three binary files. Scrambled titles and texts
 * follow each other without separators, so only the pointer tables tell where a string starts.
 * Each position is therefore recorded before its string is appended.
 */
#include "tip_writer.h"

#include <fstream>
#include <stdexcept>

#include "platform/io/tip_library.h"

namespace lw::tipc {
namespace {

std::string Scrambled(const std::string& s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(static_cast<uint8_t>(c) ^ kTipScramble);
  return out;
}

// Low byte first whatever the host's byte order: 258 becomes 02 01 00 00.
std::string TableBytes(const std::vector<int32_t>& t) {
  std::string out;
  for (int32_t v : t)
    for (int k = 0; k < 4; ++k) out += static_cast<char>((static_cast<uint32_t>(v) >> (8 * k)) & 0xFF);
  return out;
}

void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so the test below also catches a late write failure.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + p.string());
}

}  // namespace

TipLibrary BuildLibrary(const std::vector<LibraryTip>& tips) {
  if (tips.size() > static_cast<std::size_t>(kTipCount))
    throw std::invalid_argument("more tips than the library holds");
  TipLibrary lib;
  // Positions count from 1: after a 5-byte title at 1, the text starts at 6.
  const auto pos = [&] { return static_cast<int32_t>(lib.dat.size() + 1); };
  for (int n = 0; n < kTipCount; ++n) {
    lib.titles.push_back(pos());
    // With 3 tips, n = 3 takes tip 0 again; the check avoids % by zero.
    if (!tips.empty()) lib.dat += Scrambled(tips[n % tips.size()].title);
    lib.texts.push_back(pos());
    if (!tips.empty()) lib.dat += Scrambled(tips[n % tips.size()].text);
  }
  lib.titles.push_back(pos());
  lib.texts.push_back(pos());
  return lib;
}

void WriteLibrary(const TipLibrary& lib, const std::filesystem::path& dir) {
  WriteFile(dir / std::string(kTipsFile), lib.dat);
  WriteFile(dir / std::string(kTipTitleFile), TableBytes(lib.titles));
  WriteFile(dir / std::string(kTipTextFile), TableBytes(lib.texts));
}

}  // namespace lw::tipc
