#include "toolkit/qt/x11_window_calls.h"

#include <cstdlib>
#include <limits>
#include <optional>

#include <xcb/xcb.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>

namespace tk::qt {
namespace {

// Every form of this backend is a frameless top-level window, a popup in
// Windows' terms: WS_POPUP | WS_CLIPCHILDREN.
constexpr std::int32_t kFormStyle = static_cast<std::int32_t>(0x82000000u);

// An X window id, which is 32 bits and never 0; anything else names no window.
std::optional<xcb_window_t> XWindowId(Hwnd window) {
  if (window <= 0 || window > std::numeric_limits<xcb_window_t>::max()) return std::nullopt;
  return static_cast<xcb_window_t>(window);
}

// xcb hands its errors back with the reply instead of ending the program, as
// Xlib's default handler would for a window that is not there.
template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> Owned(Reply* reply, xcb_generic_error_t*& error) {
  std::free(error);
  return {reply, &std::free};
}

auto Geometry(xcb_connection_t* connection, Hwnd window) {
  const auto id = XWindowId(window);
  xcb_generic_error_t* error = nullptr;
  xcb_get_geometry_reply_t* reply =
      connection && id ? xcb_get_geometry_reply(connection, xcb_get_geometry(connection, *id), &error)
                       : nullptr;
  return Owned(reply, error);
}

}  // namespace

// The screen DISPLAY names, as the connection was opened on it.
Hwnd X11WindowCalls::GetDesktopWindow() {
  if (!connection_) return 0;
  char* host = nullptr;
  int display = 0;
  int screen = 0;
  if (xcb_parse_display(nullptr, &host, &display, &screen) != 0) std::free(host);
  xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(connection_));
  for (; roots.rem > 0 && screen > 0; --screen) xcb_screen_next(&roots);
  return roots.rem > 0 ? static_cast<Hwnd>(roots.data->root) : 0;
}

// The area inside the window's X border, which is where its children go.
bool X11WindowCalls::GetWindowRect(Hwnd window, Rect& rect) {
  const auto geometry = Geometry(connection_, window);
  if (!geometry) return false;
  xcb_generic_error_t* error = nullptr;
  const auto place = Owned(
      xcb_translate_coordinates_reply(
          connection_,
          xcb_translate_coordinates(connection_, static_cast<xcb_window_t>(window), geometry->root, 0, 0),
          &error),
      error);
  if (!place) return false;
  rect = {place->dst_x, place->dst_y, place->dst_x + geometry->width,
          place->dst_y + geometry->height};
  return true;
}

std::int32_t X11WindowCalls::GetWindowLongA(Hwnd window, int index) {
  if (index != kGwlStyle || !handles_.Form(window)) return 0;
  const auto style = styles_.find(window);
  return style == styles_.end() ? kFormStyle : style->second;
}

// The style is kept for what reads it back; a form becomes a child window
// through SetParent alone.
std::int32_t X11WindowCalls::SetWindowLongA(Hwnd window, int index, std::int32_t value) {
  const std::int32_t previous = GetWindowLongA(window, index);
  if (previous == 0) return 0;
  styles_[window] = value;
  return previous;
}

Hwnd X11WindowCalls::SetParent(Hwnd child, Hwnd parent) {
  QWidget* widget = handles_.Form(child) ? handles_.Widget(child) : nullptr;
  const auto host = Geometry(connection_, parent);
  if (!widget || !host) return 0;
  widget->winId();
  QWindow* window = widget->windowHandle();
  const QWindow* previous = window->parent();
  const Hwnd replaced = previous ? static_cast<Hwnd>(previous->winId()) : host->root;
  hosts_.emplace_back(QWindow::fromWinId(static_cast<WId>(parent)));
  window->setParent(hosts_.back().get());
  return replaced;
}

// A close goes to the form as the window manager's would; no other message
// means anything to a form here.
bool X11WindowCalls::PostMessageA(Hwnd window, unsigned message, std::uintptr_t, std::intptr_t) {
  QWidget* widget = handles_.Form(window) ? handles_.Widget(window) : nullptr;
  if (!widget) return false;
  if (message == kWmClose) QCoreApplication::postEvent(widget, new QCloseEvent);
  return true;
}

}  // namespace tk::qt
