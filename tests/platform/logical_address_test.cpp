// A range error names its place as the offset in the program image, the
// address addr2line is given less the image's base.
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/logical_address.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace lw {
namespace {

__attribute__((noinline)) void RaiseHere() { RaiseRangeError(); }

uintptr_t ImageBase(const void* p) {
#ifdef _WIN32
  (void)p;
  return reinterpret_cast<uintptr_t>(GetModuleHandleW(nullptr));
#else
  Dl_info info{};
  EXPECT_NE(dladdr(p, &info), 0);
  return reinterpret_cast<uintptr_t>(info.dli_fbase);
#endif
}

TEST(LogicalAddress, IsTheOffsetInTheProgramImage) {
  const void* raised = nullptr;
  try {
    RaiseHere();
  } catch (const ERangeError& e) {
    raised = e.address;
  }
  ASSERT_NE(raised, nullptr);
  // The address lies in RaiseHere, just after its call.
  const auto fn = reinterpret_cast<const char*>(&RaiseHere);
  const uintptr_t start = reinterpret_cast<uintptr_t>(fn) - ImageBase(fn);
  EXPECT_GT(LogicalAddress(raised), start);
  EXPECT_LT(LogicalAddress(raised), start + 64);
  EXPECT_EQ(LogicalAddress(fn + 0x10), LogicalAddress(fn) + 0x10);
  EXPECT_EQ(LogicalAddress(nullptr), 0u);
}

TEST(LogicalAddress, PrintsAsSegmentAndOffset) {
  const struct {
    uint32_t logical;
    const char* want;
  } cases[] = {{0x00021A3C, "0002:1A3C"}, {0x00000400, "0000:0400"}, {0xFFFFFFFF, "FFFF:FFFF"}};
  for (const auto& c : cases) EXPECT_EQ(FormatAddress(c.logical), c.want);
}

}  // namespace
}  // namespace lw
