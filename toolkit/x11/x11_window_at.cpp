#include "toolkit/x11/x11_window_at.h"

#include <X11/Xlib.h>

#include "toolkit/x11/x11_errors.h"

namespace tk::qt {

XWindow X11WindowAt(Display* display, int x, int y) {
  const Window root = DefaultRootWindow(display);
  // Each step names the topmost mapped child that holds the point, until a
  // window has none; the root itself is no window of anyone's.
  Window window = root;
  IgnoringXErrors(display, [&] {
    Window child = 0;
    int child_x = 0;
    int child_y = 0;
    while (XTranslateCoordinates(display, root, window, x, y, &child_x, &child_y, &child) &&
           child != 0) {
      window = child;
    }
  });
  return window == root ? 0 : window;
}

}  // namespace tk::qt
