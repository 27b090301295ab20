#include "toolkit/qt/qt_window_calls.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>

#include "toolkit/x11/x11_connection.h"

namespace tk::qt {
namespace {

// Every form of this backend is a frameless top-level window, a popup in
// Windows' terms: WS_POPUP | WS_CLIPCHILDREN.
constexpr std::int32_t kFormStyle = static_cast<std::int32_t>(0x82000000u);

// A handle of 0 or below names no X window.
XWindow XWindowOf(Hwnd window) { return window > 0 ? static_cast<XWindow>(window) : 0; }

}  // namespace

Hwnd QtWindowCalls::GetDesktopWindow() {
  return connection_ ? static_cast<Hwnd>(X11ScreenRoot(connection_)) : 0;
}

bool QtWindowCalls::GetWindowRect(Hwnd window, Rect& rect) {
  const std::optional<QRect> place = X11WindowRect(connection_, XWindowOf(window));
  if (!place) return false;
  rect = {place->x(), place->y(), place->x() + place->width(), place->y() + place->height()};
  return true;
}

std::int32_t QtWindowCalls::GetWindowLongA(Hwnd window, int index) {
  if (index != kGwlStyle || !handles_.Form(window)) return 0;
  const auto style = styles_.find(window);
  return style == styles_.end() ? kFormStyle : style->second;
}

// The style is kept for what reads it back; a form becomes a child window
// through SetParent alone.
std::int32_t QtWindowCalls::SetWindowLongA(Hwnd window, int index, std::int32_t value) {
  const std::int32_t previous = GetWindowLongA(window, index);
  if (previous == 0) return 0;
  styles_[window] = value;
  return previous;
}

Hwnd QtWindowCalls::SetParent(Hwnd child, Hwnd parent) {
  QWidget* widget = handles_.Form(child) ? handles_.Widget(child) : nullptr;
  const std::optional<XWindow> root = X11RootOf(connection_, XWindowOf(parent));
  if (!widget || !root) return 0;
  widget->winId();
  QWindow* window = widget->windowHandle();
  const QWindow* previous = window->parent();
  const Hwnd replaced = previous ? static_cast<Hwnd>(previous->winId()) : static_cast<Hwnd>(*root);
  hosts_.emplace_back(QWindow::fromWinId(static_cast<WId>(parent)));
  window->setParent(hosts_.back().get());
  return replaced;
}

// A close goes to the form as the window manager's would; no other message
// means anything to a form here.
bool QtWindowCalls::PostMessageA(Hwnd window, unsigned message, std::uintptr_t, std::intptr_t) {
  QWidget* widget = handles_.Form(window) ? handles_.Widget(window) : nullptr;
  if (!widget) return false;
  if (message == kWmClose) QCoreApplication::postEvent(widget, new QCloseEvent);
  return true;
}

}  // namespace tk::qt
