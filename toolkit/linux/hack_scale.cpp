/*
 * Measures the host window before Qt starts and, for a short one, keeps a scale in Qt's
 * environment variable while a HostScaleForQt lives.
 */
#include "toolkit/linux/hack_scale.h"

#include "toolkit/x11/x11_connection.h"

namespace tk::qt {
namespace {

constexpr int kLeastRows = 480;
constexpr char kScaleVariable[] = "QT_SCALE_FACTOR";

}  // namespace

std::optional<double> HostScale(const QSize& host) {
  if (host.height() <= 0 || host.height() >= kLeastRows) return std::nullopt;
  // A host of 120 rows gives 120 / 480 = 0.25; its width plays no part.
  return static_cast<double>(host.height()) / kLeastRows;
}

HostScaleForQt::HostScaleForQt(std::uint32_t window) {
  const std::optional<QSize> size = X11WindowSizeBeforeQt(window);
  const std::optional<double> scale = size ? HostScale(*size) : std::nullopt;
  if (!scale) return;
  if (qEnvironmentVariableIsSet(kScaleVariable)) users_ = qgetenv(kScaleVariable);
  // Seventeen significant digits carry a double through text unchanged.
  qputenv(kScaleVariable, QByteArray::number(*scale, 'g', 17));
  set_ = true;
}

HostScaleForQt::~HostScaleForQt() {
  if (!set_) return;
  if (users_) {
    qputenv(kScaleVariable, *users_);
  } else {
    qunsetenv(kScaleVariable);
  }
}

}  // namespace tk::qt
