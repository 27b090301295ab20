// What this backend asks of the X server directly, beyond what Qt offers.
// Xlib's own header is kept out of here: its macros (None, KeyPress, Bool...)
// clash with Qt's names.
#pragma once

#include <string>

typedef struct _XDisplay Display;

namespace tk::qt {

using XWindow = unsigned long;

// The first top-level window whose title is exactly utf8_title, or 0, as
// Windows' FindWindow sees them: the children of the root, and the client
// windows (those with WM_STATE) that a window manager puts one level down
// inside its frames. The windows inside a program's own windows never count.
XWindow FindX11Window(Display* display, const std::string& utf8_title);

// The window that a point of the screen shows, as Windows' WindowFromPoint
// finds it: the deepest mapped window there, whoever owns it; 0 when the
// point is off the screen.
XWindow X11WindowAt(Display* display, int x, int y);

// Qt writes WM_NAME in the locale's encoding (compound text, or Latin-1 in the
// C locale); this makes it the UTF-8 title, the same as _NET_WM_NAME.
void SetUtf8WmName(Display* display, XWindow window, const std::string& utf8_title);

// Asks the window manager to leave the window out of task bars; takes effect
// when the window is mapped next.
void SkipTaskbar(Display* display, XWindow window);

}  // namespace tk::qt
