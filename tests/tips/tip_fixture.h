// Small tip libraries written byte by byte into a temporary directory.
#pragma once
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/io/tip_library.h"

namespace lw::test {

class TempDir {
public:
  explicit TempDir(const std::string& tag) {
    path_ = std::filesystem::temp_directory_path() /
            ("lw_" + tag + "_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  // The directory as a tip path: a prefix that ends in a separator.
  std::string prefix() const { return path_.string() + "/"; }

private:
  static inline int counter_ = 0;
  std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A table of `head` followed by copies of its last entry up to `size` entries.
inline std::vector<int32_t> Table(std::vector<int32_t> head, std::size_t size = kTipTableEntries) {
  const int32_t fill = head.empty() ? 1 : head.back();
  head.resize(size, fill);
  return head;
}

inline std::string TableBytes(const std::vector<int32_t>& t) {
  std::string out;
  for (int32_t v : t)
    for (int k = 0; k < 4; ++k) out += static_cast<char>((static_cast<uint32_t>(v) >> (8 * k)) & 0xFF);
  return out;
}

inline std::string Scramble(std::string plain) {
  for (char& c : plain) c = static_cast<char>(static_cast<uint8_t>(c) ^ kTipScramble);
  return plain;
}

// The three files: the tables as given, TIPS.DAT holding `plain` scrambled.
struct FixtureLibrary {
  std::vector<int32_t> titles;
  std::vector<int32_t> texts;
  std::string plain;
  bool lowerCaseNames = false;

  void WriteTo(const std::filesystem::path& dir) const {
    WriteBytes(dir / (lowerCaseNames ? "tiptitle.ptr" : "TIPTITLE.PTR"), TableBytes(titles));
    WriteBytes(dir / (lowerCaseNames ? "tiptext.ptr" : "TIPTEXT.PTR"), TableBytes(texts));
    WriteBytes(dir / (lowerCaseNames ? "tips.dat" : "TIPS.DAT"), Scramble(plain));
  }
};

}  // namespace lw::test
