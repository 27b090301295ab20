#include "host_window.h"

#include <X11/Xlib.h>

#include "tests/support/wait.h"

namespace e2e {

HostWindow::HostWindow(const VirtualDisplay& display, const QRect& place)
    : display_(XOpenDisplay(display.Name().c_str())) {
  if (!display_) return;
  const int screen = DefaultScreen(display_);
  window_ = XCreateSimpleWindow(display_, RootWindow(display_, screen), place.x(), place.y(),
                                static_cast<unsigned>(place.width()),
                                static_cast<unsigned>(place.height()), 0, 0,
                                WhitePixel(display_, screen));
  XMapWindow(display_, window_);
  XSync(display_, False);
}

HostWindow::~HostWindow() {
  if (display_) XCloseDisplay(display_);
}

void HostWindow::Resize(int width, int height) {
  XResizeWindow(display_, window_, static_cast<unsigned>(width), static_cast<unsigned>(height));
  XSync(display_, False);
}

void HostWindow::Destroy() {
  XDestroyWindow(display_, window_);
  XSync(display_, False);
}

bool HostWindow::CanGrabInput() const {
  const bool keyboard = XGrabKeyboard(display_, window_, False, GrabModeAsync, GrabModeAsync,
                                      CurrentTime) == GrabSuccess;
  const bool pointer = XGrabPointer(display_, window_, False, ButtonPressMask, GrabModeAsync,
                                    GrabModeAsync, None, None, CurrentTime) == GrabSuccess;
  XUngrabKeyboard(display_, CurrentTime);
  XUngrabPointer(display_, CurrentTime);
  XSync(display_, False);
  return keyboard && pointer;
}

std::optional<QRect> HostWindow::Child() const {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display_, window_, &root, &parent, &children, &count)) return std::nullopt;
  const Window child = count == 1 ? children[0] : 0;
  if (children) XFree(children);
  XWindowAttributes attributes{};
  if (!child || !XGetWindowAttributes(display_, child, &attributes)) return std::nullopt;
  return QRect(attributes.x, attributes.y, attributes.width, attributes.height);
}

std::optional<QRect> HostWindow::WaitForChild(const QSize& size, milliseconds timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::optional<QRect> child;
  do {
    SleepFor(milliseconds(100));
    child = Child();
    if (child && child->size() == size) {
      SleepFor(milliseconds(500));
      return child;
    }
  } while (std::chrono::steady_clock::now() < deadline);
  return child;
}

}  // namespace e2e
