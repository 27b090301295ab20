/*
 * Filters the application's native events and passes the window id from each destroy event to the
 * callback, which runs inside Qt's event dispatch. The application object must exist before the
 * watch and outlive it.
 */
#include "toolkit/x11/x11_destroy_watch.h"

#include <xcb/xcb.h>

#include <QCoreApplication>

namespace tk::qt {

X11DestroyWatch::X11DestroyWatch(std::function<void(XWindow)> on_destroyed)
    : on_destroyed_(std::move(on_destroyed)) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

X11DestroyWatch::~X11DestroyWatch() { QCoreApplication::instance()->removeNativeEventFilter(this); }

bool X11DestroyWatch::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit only says that another client sent the event.
  if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY) {
    on_destroyed_(reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window);
  }
  // False leaves the event for Qt to handle as well.
  return false;
}

}  // namespace tk::qt
