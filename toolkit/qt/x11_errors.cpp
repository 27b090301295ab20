#include "toolkit/qt/x11_errors.h"

#include <X11/Xlib.h>

namespace tk::qt {

void IgnoringXErrors(Display* display, const std::function<void()>& requests) {
  const XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  requests();
  XSync(display, False);
  XSetErrorHandler(previous);
}

}  // namespace tk::qt
