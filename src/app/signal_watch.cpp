#include "app/signal_watch.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "scrn/forms.h"

namespace lw {
namespace {
int g_pipe[2] = {-1, -1};

extern "C" void OnSignal(int) {
  const int saved = errno;
  const char c = 1;
  [[maybe_unused]] ssize_t n = ::write(g_pipe[1], &c, 1);
  errno = saved;
}
}  // namespace

void CatchTerminationSignals() {
  if (g_pipe[0] >= 0) return;
  if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  struct sigaction sa{};
  sa.sa_handler = OnSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
}

SignalWatch::SignalWatch(QObject* parent) : QObject(parent) {
  CatchTerminationSignals();
  if (g_pipe[0] < 0) return;
  notifier_ = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &SignalWatch::Arrived);
}

SignalWatch::~SignalWatch() {
  signal(SIGTERM, SIG_DFL);
  signal(SIGINT, SIG_DFL);
  delete notifier_;
  for (int& fd : g_pipe) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

void SignalWatch::Arrived() {
  char buf[16];
  while (::read(g_pipe[0], buf, sizeof buf) > 0) {
  }
  SetTerminating(true);
  if (QWidget* main = MainForm()) main->close();  // hides it: the cursor comes back
  QCoreApplication::quit();
}

}  // namespace lw
