#include "app/raster_only.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstring>

namespace lw {
namespace {

// A name no integration plugin has: Qt loads none and draws into wl_shm
// buffers, as it does for every raster window.
constexpr const char* kNoIntegration = "linkwise-raster-only";

QtMessageHandler previous = nullptr;

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const bool wayland = context.category && std::strcmp(context.category, "qt.qpa.wayland") == 0;
  if (wayland && (message.startsWith("Failed to load client buffer integration") ||
                  message.startsWith("Available client buffer integrations")))
    return;
  if (previous) previous(type, context, message);
}

}  // namespace

void UseRasterBuffersOnly() {
  if (qEnvironmentVariableIsSet("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION")) return;
  qputenv("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", kNoIntegration);
  previous = qInstallMessageHandler(&Filter);
}

}  // namespace lw
