// The application-wide exception handler and the code addresses it shows.
#pragma once
#include <cstdint>
#include <exception>
#include <string>

class QObject;

namespace lw {

class LwApplication;

// A code address as SSSS:OOOO: its offset in the program image (or shared
// object) that holds it, high and low 16 bits, so that `nm` or `addr2line`
// on the binary finds it. A null address stays 0; one outside every image
// keeps its low 32 bits.
uint32_t LogicalAddress(const void* address);
std::string FormatAddress(uint32_t logical);  // "%04X:%04X"

class TExceptionHandler {
public:
  TExceptionHandler() = delete;
  // The text shown for E: a range error's message " at " its address and
  // ".", any other message followed by ".".
  static std::string ExceptionText(const std::exception& E);
  // The application's exception event: ShowError with that text.
  static void ReportException(QObject* Sender, const std::exception& E);
  // A daemon's hack shows no window of its own: "linkwise: " and the text on
  // standard error, once for each distinct text.
  static void ReportOnStandardError(QObject* Sender, const std::exception& E);
};

// The error unit: installs ReportException (or the given handler) as the
// application's exception event and puts the earlier one back when it ends.
class ErrorUnit {
public:
  explicit ErrorUnit(LwApplication& app,
                     void (*handler)(QObject*, const std::exception&) = &TExceptionHandler::ReportException);
  ~ErrorUnit();
  ErrorUnit(const ErrorUnit&) = delete;
  ErrorUnit& operator=(const ErrorUnit&) = delete;

private:
  LwApplication& app_;
  void (*saved_)(QObject*, const std::exception&);
};

}  // namespace lw
