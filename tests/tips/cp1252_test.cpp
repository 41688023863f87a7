#include <gtest/gtest.h>

#include "platform/tips/cp1252.h"

namespace lw {
namespace {

TEST(Cp1252, EveryByteHasItsCodePoint) {
  const std::pair<uint8_t, char32_t> cases[] = {
      {0x41, U'A'},      {0x80, U'\u20AC'}, {0x82, U'\u201A'}, {0x85, U'\u2026'}, {0x8A, U'\u0160'},
      {0x91, U'\u2018'}, {0x92, U'\u2019'}, {0x93, U'\u201C'}, {0x94, U'\u201D'}, {0x96, U'\u2013'},
      {0x97, U'\u2014'}, {0x99, U'\u2122'}, {0x9F, U'\u0178'}, {0xA0, U'\u00A0'}, {0xE9, U'\u00E9'},
      {0xFF, U'\u00FF'},
  };
  for (const auto& [b, c] : cases) EXPECT_EQ(Cp1252ToUnicode(b), c) << int(b);
  // Each defined byte comes back from its code point; the five undefined ones do not.
  for (int b = 0; b < 256; ++b) {
    const bool undefined = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
    const auto back = UnicodeToCp1252(Cp1252ToUnicode(static_cast<uint8_t>(b)));
    if (undefined) {
      EXPECT_EQ(Cp1252ToUnicode(static_cast<uint8_t>(b)), static_cast<char32_t>(b));
      EXPECT_FALSE(back) << b;
    } else {
      EXPECT_EQ(back, std::optional<uint8_t>(static_cast<uint8_t>(b))) << b;
    }
  }
  EXPECT_FALSE(UnicodeToCp1252(U'\u0100'));
  EXPECT_FALSE(UnicodeToCp1252(U'\U0001F3CC'));
  EXPECT_EQ(Cp1252ToUtf8("\x93Z\xFC\x94"), "\u201CZ\u00FC\u201D");
}

TEST(Cp1252, Utf8DecodingRefusesMalformedSequences) {
  const std::pair<std::string, bool> cases[] = {
      {"\xC3\xA9", true},       {"\xE2\x80\x9C", true},  {"\xF0\x9F\x8F\x8C", true},
      {"\xC0\xA9", false},      // overlong
      {"\xED\xA0\x80", false},  // a surrogate
      {"\xE2\x80", false},      // cut short
      {"\x80", false},          {"\xF4\x90\x80\x80", false},  // above U+10FFFF
  };
  for (const auto& [s, ok] : cases) {
    std::size_t pos = 0;
    const auto c = DecodeUtf8(s, pos);
    EXPECT_EQ(c.has_value(), ok) << s;
    if (ok) {
      EXPECT_EQ(pos, s.size());
    }
  }
}

}  // namespace
}  // namespace lw
