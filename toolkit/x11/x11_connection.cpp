/*
 * Opens and closes Xlib displays and asks about windows over xcb. The size, root and rectangle
 * queries share one geometry request, which waits for its reply and turns a null connection, an
 * impossible id or a server error into a null reply, and so into an empty optional. The rectangle
 * takes a second round trip for the position, and the window can vanish between the two.
 */
#include "toolkit/x11/x11_connection.h"

#include <cstdlib>
#include <memory>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

namespace tk::qt {
namespace {

// An X window id, which is 32 bits and never 0; anything else names no window.
std::optional<xcb_window_t> XWindowId(XWindow window) {
  if (window == 0 || window > 0xffffffffu) return std::nullopt;
  return static_cast<xcb_window_t>(window);
}

// xcb hands its errors back with the reply instead of ending the program, as
// Xlib's default handler would for a window that is not there.
template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> Owned(Reply* reply, xcb_generic_error_t*& error) {
  // The error comes by reference because X11WindowRect fills it within the same argument list,
  // where a copy could be taken too early. Freeing null does nothing, so success needs no test.
  std::free(error);
  return {reply, &std::free};
}

auto Geometry(xcb_connection_t* connection, XWindow window) {
  const auto id = XWindowId(window);
  xcb_generic_error_t* error = nullptr;
  xcb_get_geometry_reply_t* reply =
      connection && id
          ? xcb_get_geometry_reply(connection, xcb_get_geometry(connection, *id), &error)
          : nullptr;
  return Owned(reply, error);
}

xcb_window_t ScreenRoot(xcb_connection_t* connection, int screen) {
  xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
  // With two screens, screen 1 steps once, leaves rem at 1 and finds the second root; screen 2
  // runs rem down to 0 and gives 0, which names no window.
  for (; roots.rem > 0 && screen > 0; --screen) xcb_screen_next(&roots);
  return roots.rem > 0 ? roots.data->root : 0;
}

}  // namespace

Display* OpenX11Display() { return XOpenDisplay(nullptr); }

void CloseX11Display(Display* display) { XCloseDisplay(display); }

bool X11ConnectionBroken(xcb_connection_t* connection) {
  return xcb_connection_has_error(connection) != 0;
}

XWindow X11DefaultRoot(Display* display) { return DefaultRootWindow(display); }

std::optional<QSize> X11WindowSize(xcb_connection_t* connection, XWindow window) {
  const auto geometry = Geometry(connection, window);
  if (!geometry) return std::nullopt;
  return QSize(geometry->width, geometry->height);
}

std::optional<QSize> X11WindowSizeBeforeQt(XWindow window) {
  int screen_number = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screen_number);
  std::optional<QSize> size;
  if (xcb_connection_has_error(connection) == 0) {
    const XWindow id = window != 0 ? window : ScreenRoot(connection, screen_number);
    size = X11WindowSize(connection, id);
  }
  // xcb_connect returns an object even when it fails, so both paths must release it here.
  xcb_disconnect(connection);
  return size;
}

XWindow X11ScreenRoot(xcb_connection_t* connection) {
  char* host = nullptr;
  int display = 0;
  int screen = 0;
  // Only a successful parse allocates the host; after a failed one screen is still 0, the first.
  if (xcb_parse_display(nullptr, &host, &display, &screen) != 0) std::free(host);
  return ScreenRoot(connection, screen);
}

std::optional<XWindow> X11RootOf(xcb_connection_t* connection, XWindow window) {
  const auto geometry = Geometry(connection, window);
  if (!geometry) return std::nullopt;
  return geometry->root;
}

std::optional<QRect> X11WindowRect(xcb_connection_t* connection, XWindow window) {
  const auto geometry = Geometry(connection, window);
  if (!geometry) return std::nullopt;
  xcb_generic_error_t* error = nullptr;
  // The geometry reply has already shown that the connection is not null and the id fits 32 bits,
  // so the plain cast loses nothing.
  const auto place =
      Owned(xcb_translate_coordinates_reply(
                connection,
                xcb_translate_coordinates(connection, static_cast<xcb_window_t>(window),
                                          geometry->root, 0, 0),
                &error),
            error);
  if (!place) return std::nullopt;
  return QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
}

}  // namespace tk::qt
