#include "host_window.h"

// Qt before Xlib, whose macros clash with its names.
#include "program.h"

#include <X11/Xlib.h>

namespace e2e {

HostWindow::HostWindow(const VirtualDisplay& display, const QRect& place)
    : screen_(display), origin_(place.topLeft()), display_(XOpenDisplay(display.Name().c_str())) {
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

std::optional<QRect> HostWindow::WaitForChild(const QSize& size, milliseconds timeout,
                                              const Drawn& drawn) const {
  std::optional<QRect> child;
  const bool sized = WaitUntil(
      timeout,
      [&] {
        child = Child();
        return child && child->size() == size;
      },
      milliseconds(100));
  if (!sized) return child;
  // Test processes run side by side, each on a display of its own.
  const std::string name = OutputPath("host" + screen_.Name() + "-" + Id() + ".png");
  const QRect place = child->translated(origin_);
  const auto shows = [&](const QImage& shot) { return drawn(shot, place); };
  const std::optional<QImage> shot = WaitForScreenshot(screen_, name, timeout, shows);
  if (!shot || !shows(*shot)) return std::nullopt;
  return child;
}

}  // namespace e2e
