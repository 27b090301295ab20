// The X11 calls of the Linux backend live in this folder, and only here are
// Xlib's, its extensions' and xcb's headers included: the Qt backend and the
// program reach the X server through these headers alone, which name no X11
// type beyond the opaque connections Qt itself hands out. A backend for
// another display server (Wayland) would sit beside this folder.
//
// This header: the connections themselves, and what is asked of a window
// that another program owns (a hack's host) before and after Qt connects.
#pragma once

#include <optional>

#include <QRect>
#include <QSize>

#include "toolkit/x11/x11_windows.h"

struct xcb_connection_t;

namespace tk::qt {

// A connection of the program's own, made before Qt's; nullptr when the
// display does not open.
Display* OpenX11Display();
void CloseX11Display(Display* display);

// Whether the server is gone: nothing more can come over the connection, and
// Xlib would end the program at the next request.
bool X11ConnectionBroken(xcb_connection_t* connection);

XWindow X11DefaultRoot(Display* display);

// The size of another program's window, or nothing when it does not exist.
std::optional<QSize> X11WindowSize(xcb_connection_t* connection, XWindow window);
// The same, on a connection of its own for as long as it asks, for the time
// before Qt has one; the default screen's root for 0.
std::optional<QSize> X11WindowSizeBeforeQt(XWindow window);

// The root of the screen DISPLAY names, as the connection was opened on it.
XWindow X11ScreenRoot(xcb_connection_t* connection);
// The root of the window's screen, or nothing when there is no such window.
std::optional<XWindow> X11RootOf(xcb_connection_t* connection, XWindow window);
// The area inside the window's X border, which is where its children go, in
// its root's coordinates; nothing when there is no such window.
std::optional<QRect> X11WindowRect(xcb_connection_t* connection, XWindow window);

}  // namespace tk::qt
