// The windows inside a window, as the X server lists them, bottom first.
#pragma once

#include <vector>

#include <X11/Xlib.h>

namespace tk::qt {

std::vector<Window> ChildWindows(Display* display, Window window);

}  // namespace tk::qt
