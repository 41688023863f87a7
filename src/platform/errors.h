// The exception classes of the run-time library and the platform layer.
#pragma once
#include <stdexcept>
#include <string>

namespace lw {

// Root of every error the program reports in its error box.
class Exception : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Input/output errors of the run-time library (the tip files, the start-up directory).
class EInOutError : public Exception {
public:
  EInOutError(int code, const std::string& msg) : Exception(msg), errorCode(code) {}
  int errorCode;
};

// A checked conversion or index out of range. `address` is the raising code.
class ERangeError : public Exception {
public:
  explicit ERangeError(const void* addr, const std::string& msg = "Range check error")
      : Exception(msg), address(addr) {}
  const void* address;
};

// Raises ERangeError with the caller's code address.
[[noreturn]] void RaiseRangeError();

// The silent abort: shows nothing and is never reported.
class EAbort : public Exception {
public:
  EAbort() : Exception("Operation aborted") {}
};

// Errors of the media player component.
class EMCIDeviceError : public Exception {
public:
  using Exception::Exception;
};

// A bitmap resource name that the program does not carry.
class EResNotFound : public Exception {
public:
  using Exception::Exception;
};

// Errors of the settings-file object.
class EIniFileException : public Exception {
public:
  using Exception::Exception;
};

}  // namespace lw
