// The old system's character set, Windows-1252, and UTF-8.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lw {

// The Unicode code point of a Windows-1252 byte. The five bytes the set
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of
// the same number, as the old system's own conversion does.
char32_t Cp1252ToUnicode(uint8_t b);

// The Windows-1252 byte of a code point, or nullopt when the set has none.
// Only code points that stand for a byte of the set are accepted, so the
// five undefined bytes and the other C1 controls are refused.
std::optional<uint8_t> UnicodeToCp1252(char32_t c);

// Windows-1252 bytes as UTF-8 text.
std::string Cp1252ToUtf8(std::string_view bytes);

// Appends the UTF-8 encoding of a code point.
void AppendUtf8(std::string& out, char32_t c);

// Decodes one UTF-8 sequence at s[pos]; on success advances pos. Overlong
// forms, surrogates and code points above U+10FFFF are refused.
std::optional<char32_t> DecodeUtf8(std::string_view s, std::size_t& pos);

}  // namespace lw
