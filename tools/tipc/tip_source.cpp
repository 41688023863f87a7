/*
 * Gathers lines into one open tip, first the title, then the text. A blank line or the end of the
 * content closes it, into tips or, without text, into problems. Parsing goes on after a problem,
 * so one call can report several.
 */
#include "tip_source.h"

#include "platform/tips/cp1252.h"

namespace lw::tipc {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

bool ValidUtf8(std::string_view s) {
  for (std::size_t p = 0; p < s.size();)
    if (!DecodeUtf8(s, p)) return false;
  return true;
}

}  // namespace

void ParseTipSource(std::string_view fileName, std::string_view content, std::vector<SourceTip>& tips,
                    std::vector<std::string>& problems) {
  if (content.substr(0, 3) == "\xEF\xBB\xBF") content.remove_prefix(3);
  const std::string file(fileName);
  SourceTip cur;
  bool open = false;
  const auto close = [&] {
    if (!open) return;
    if (cur.text.empty())
      problems.push_back(file + ":" + std::to_string(cur.line) + ": tip \"" + cur.title +
                         "\" has a title but no text");
    else
      tips.push_back(cur);
    open = false;
  };

  int lineNo = 0;
  // With <=, content ending in a newline yields one last empty line; p then becomes size + 1 and
  // ends the loop.
  for (std::size_t p = 0; p <= content.size();) {
    std::size_t nl = content.find('\n', p);
    if (nl == std::string_view::npos) nl = content.size();
    const std::string_view raw = content.substr(p, nl - p);
    p = nl + 1;
    ++lineNo;
    // Tested before trimming, so an indented '#' is ordinary text; a comment leaves the open tip
    // open.
    if (!raw.empty() && raw.front() == '#') continue;
    const std::string_view line = Trim(raw);
    if (line.empty()) {
      close();
      continue;
    }
    // A bad title line is dropped, so the next valid line becomes the title.
    if (!ValidUtf8(line)) {
      problems.push_back(file + ":" + std::to_string(lineNo) + ": the line is not valid UTF-8");
      continue;
    }
    if (!open) {
      cur = SourceTip{file, lineNo, std::string(line), {}};
      open = true;
    } else {
      if (!cur.text.empty()) cur.text += ' ';
      cur.text += line;
    }
  }
  close();
}

}  // namespace lw::tipc
