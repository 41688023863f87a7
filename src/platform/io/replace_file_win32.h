// Windows: a file's new text written beside it, flushed to the disk, then
// moved over the old one in one step.
#pragma once
#ifdef _WIN32
#include <filesystem>
#include <string>

namespace lw {

// 0 on success, else the system's error code; the temporary file is gone either way.
unsigned long ReplaceFileWin32(const std::filesystem::path& target, const std::string& text);
// The system's text for an error code.
std::string Win32ErrorText(unsigned long code);

}  // namespace lw
#endif
