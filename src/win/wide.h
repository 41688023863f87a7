// UTF-8 and the wide strings of the Win32 API.
#pragma once
#include <string>
#include <string_view>

namespace lw::win {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view wide);

}  // namespace lw::win
