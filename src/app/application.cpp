#include "app/application.h"

#include <cstdio>
#include <stdexcept>

#include "platform/errors.h"
#include "saver/error_text.h"
#include "scrn/forms.h"

namespace lw {

LwApplication::LwApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setQuitOnLastWindowClosed(false);  // the main form decides
  connect(this, &QCoreApplication::aboutToQuit, [] { SetTerminating(true); });
}

bool LwApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const EAbort&) {
  } catch (const std::exception& e) {
    HandleException(receiver, e);
  } catch (...) {
    HandleException(receiver, std::runtime_error("Unknown error"));
  }
  return false;
}

void LwApplication::HandleException(QObject* sender, const std::exception& E) {
  try {
    if (onException_)
      onException_(sender, E);
    else
      LogError(ErrorText(E));
  } catch (const EAbort&) {
  } catch (const std::exception& inner) {
    // Nothing may escape into the event loop.
    std::fprintf(stderr, "linkwise: %s (while reporting: %s)\n", inner.what(), E.what());
  } catch (...) {
    std::fprintf(stderr, "linkwise: %s\n", E.what());
  }
}

}  // namespace lw
