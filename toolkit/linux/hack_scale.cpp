#include "toolkit/linux/hack_scale.h"

#include <cstdlib>

#include <xcb/xcb.h>

#include "toolkit/qt/hack_host.h"

namespace tk::qt {
namespace {

constexpr int kLeastRows = 480;
constexpr char kScaleVariable[] = "QT_SCALE_FACTOR";

std::optional<QSize> HostSize(std::uint32_t window) {
  int screen_number = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screen_number);
  std::optional<QSize> size;
  if (xcb_connection_has_error(connection) == 0) {
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screen_number && screens.rem > 0; ++i) xcb_screen_next(&screens);
    const XWindow id = window != 0 ? window : (screens.rem > 0 ? screens.data->root : 0);
    size = X11WindowSize(connection, id);
  }
  xcb_disconnect(connection);
  return size;
}

}  // namespace

std::optional<double> HostScale(const QSize& host) {
  if (host.height() <= 0 || host.height() >= kLeastRows) return std::nullopt;
  return static_cast<double>(host.height()) / kLeastRows;
}

HostScaleForQt::HostScaleForQt(std::uint32_t window) {
  const std::optional<QSize> size = HostSize(window);
  const std::optional<double> scale = size ? HostScale(*size) : std::nullopt;
  if (!scale) return;
  if (qEnvironmentVariableIsSet(kScaleVariable)) users_ = qgetenv(kScaleVariable);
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
