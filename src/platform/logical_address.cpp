#include "platform/logical_address.h"

#include <cstdio>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace lw {
namespace {

uintptr_t ImageBase(const void* address) {
#ifdef _WIN32
  HMODULE module = nullptr;
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          static_cast<LPCWSTR>(address), &module))
    return 0;
  return reinterpret_cast<uintptr_t>(module);
#else
  Dl_info info{};
  if (dladdr(address, &info) == 0) return 0;
  return reinterpret_cast<uintptr_t>(info.dli_fbase);
#endif
}

}  // namespace

uint32_t LogicalAddress(const void* address) {
  if (!address) return 0;
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(address) - ImageBase(address));
}

std::string FormatAddress(uint32_t logical) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04X:%04X", static_cast<unsigned>(logical >> 16),
                static_cast<unsigned>(logical & 0xFFFFu));
  return buf;
}

}  // namespace lw
