#include "win/error_box.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "win/win32.h"

namespace lw::win {
namespace {

// A range error names its offset in the image, the address addr2line is given
// less the image base; every other error is its message and a full stop.
TEST(ErrorText, RangeErrorsNameTheirOffsetInTheImage) {
  const char* base = reinterpret_cast<const char*>(GetModuleHandleW(nullptr));
  const struct {
    const void* address;
    const char* want;
  } cases[] = {
      {base + 0x12A3C, "Range check error at 0001:2A3C."},
      {base + 0x400, "Range check error at 0000:0400."},
  };
  for (const auto& c : cases) EXPECT_EQ(ExceptionText(ERangeError(c.address)), c.want);
  EXPECT_EQ(ExceptionText(EInOutError(2, "Cannot open tip file \"x\"")), "Cannot open tip file \"x\".");
}

}  // namespace
}  // namespace lw::win
