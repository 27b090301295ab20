// The X window that a point of the screen shows, as Windows' WindowFromPoint
// finds it: the deepest mapped window there, whoever owns it.
#pragma once

#include "toolkit/x11/x11_windows.h"

namespace tk::qt {

// 0 when the point is off the screen.
XWindow X11WindowAt(Display* display, int x, int y);

}  // namespace tk::qt
