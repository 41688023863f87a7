// The tip source: UTF-8 text files read in name order. Lines starting with
// '#' are comments; blank lines separate tips; in a tip the first line is the
// title and the other lines, joined by single spaces, are the text.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace lw::tipc {

struct SourceTip {
  std::string file;  // the source file's name, for messages
  int line = 0;      // the title's line in that file
  std::string title;  // UTF-8
  std::string text;   // UTF-8
};

// Appends the tips of one file to `tips`; every problem (a tip without a
// text, a line that is not UTF-8) is appended to `problems` as a message
// naming the file and the line.
void ParseTipSource(std::string_view fileName, std::string_view content, std::vector<SourceTip>& tips,
                    std::vector<std::string>& problems);

}  // namespace lw::tipc
