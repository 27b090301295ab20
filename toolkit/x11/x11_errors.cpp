#include "toolkit/x11/x11_errors.h"

#include <X11/Xlib.h>

namespace tk::qt {

namespace {

// Set by the handler; the requests and the handler run on the one thread
// that talks to the server through Xlib.
bool error_seen = false;

}  // namespace

void IgnoringXErrors(Display* display, const std::function<void()>& requests) {
  WithoutXErrors(display, requests);
}

bool WithoutXErrors(Display* display, const std::function<void()>& requests) {
  error_seen = false;
  const XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) {
    error_seen = true;
    return 0;
  });
  requests();
  XSync(display, False);
  XSetErrorHandler(previous);
  return !error_seen;
}

}  // namespace tk::qt
