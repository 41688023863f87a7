// Lays tips out as the three library files.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lw::tipc {

struct LibraryTip {
  std::string title;  // Windows-1252
  std::string text;   // Windows-1252
};

struct TipLibrary {
  std::string dat;              // TIPS.DAT, scrambled
  std::vector<int32_t> titles;  // TIPTITLE.PTR, 1,068 entries
  std::vector<int32_t> texts;   // TIPTEXT.PTR, 1,068 entries
};

// Fills all 1,067 tip numbers: with fewer tips the set repeats from the
// start, so every number the saver can draw shows a real tip. The last title
// entry marks the end of the last text; the last text entry, which no tip
// uses, marks it too. At most 1,067 tips.
TipLibrary BuildLibrary(const std::vector<LibraryTip>& tips);

// Writes TIPS.DAT, TIPTITLE.PTR and TIPTEXT.PTR into `dir`; throws
// std::runtime_error naming the file that cannot be written.
void WriteLibrary(const TipLibrary& lib, const std::filesystem::path& dir);

}  // namespace lw::tipc
