#include "platform/errors.h"

namespace lw {

__attribute__((noinline)) void RaiseRangeError() {
  throw ERangeError(__builtin_extract_return_addr(__builtin_return_address(0)));
}

}  // namespace lw
