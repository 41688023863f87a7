// Puts one tip of the library into the saver window's two memos.
#pragma once
#include <cstdint>
#include <string_view>

namespace lw {

class Memo;

// Reads tip `tip` from the library at tipPath; the title goes into `title`
// line by line, then the text into `text` in one piece. A title already set
// stays when the text cannot be read (the error passes on).
void LoadTipIntoMemos(std::string_view tipPath, int16_t tip, Memo* title, Memo* text);

}  // namespace lw
