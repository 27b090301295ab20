#include "x11_client.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

#include <memory>
#include <thread>

#include "tests/support/x_connection.h"

namespace e2e {
namespace {

DisplayConnection Open(const VirtualDisplay& display) { return OpenDisplay(display.Name()); }

std::optional<int> CountInside(Display* x, Window window) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(x, window, &root, &parent, &children, &count)) return std::nullopt;
  int inside = static_cast<int>(count);
  for (unsigned i = 0; i < count; ++i) {
    const std::optional<int> below = CountInside(x, children[i]);
    if (!below) {
      inside = -1;
      break;
    }
    inside += *below;
  }
  if (children) XFree(children);
  return inside < 0 ? std::nullopt : std::optional<int>(inside);
}

// The root window's pixels in the area, which lies on a screen of 24 bits;
// a null image when the server has none to give.
QImage RootPixels(Display* x, const QRect& area) {
  XImage* got =
      XGetImage(x, DefaultRootWindow(x), area.x(), area.y(), static_cast<unsigned>(area.width()),
                static_cast<unsigned>(area.height()), AllPlanes, ZPixmap);
  if (!got) return {};
  QImage pixels(area.size(), QImage::Format_RGB32);
  for (int y = 0; y < area.height(); ++y) {
    for (int x_at = 0; x_at < area.width(); ++x_at) {
      pixels.setPixel(x_at, y, static_cast<QRgb>(XGetPixel(got, x_at, y)));
    }
  }
  XDestroyImage(got);
  return pixels;
}

}  // namespace

std::optional<std::chrono::steady_clock::time_point> WaitUntilScreenShows(
    const VirtualDisplay& display, const QRect& area,
    const std::function<bool(const QImage&)>& shows,
    std::chrono::steady_clock::time_point deadline) {
  const DisplayConnection x = Open(display);
  if (!x) return std::nullopt;
  for (;;) {
    const QImage pixels = RootPixels(x.get(), area);
    const auto now = std::chrono::steady_clock::now();
    if (!pixels.isNull() && shows(pixels)) return now;
    if (now >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

std::optional<int> WindowsInside(const VirtualDisplay& display, const std::string& window_id) {
  const DisplayConnection x = Open(display);
  if (!x) return std::nullopt;
  return CountInside(x.get(), std::stoul(window_id));
}

bool SendWmDeleteWindow(const VirtualDisplay& display, const std::string& window_id) {
  const DisplayConnection x = Open(display);
  if (!x) return false;
  const Window window = std::stoul(window_id);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(x.get(), "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(x.get(), "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(x.get(), window, False, NoEventMask, &event);
  XSync(x.get(), False);
  return true;
}

std::string RootWindowId(const VirtualDisplay& display) {
  const DisplayConnection x = Open(display);
  return x ? std::to_string(DefaultRootWindow(x.get())) : "";
}

std::optional<bool> CursorVisible(const VirtualDisplay& display) {
  const DisplayConnection x = Open(display);
  int event_base = 0;
  int error_base = 0;
  if (!x || !XFixesQueryExtension(x.get(), &event_base, &error_base)) return std::nullopt;
  // The cursor's image needs version 2 or later, and the version must be asked.
  int major = 4;
  int minor = 0;
  XFixesQueryVersion(x.get(), &major, &minor);
  XFixesCursorImage* image = XFixesGetCursorImage(x.get());
  if (image == nullptr) return std::nullopt;
  bool visible = false;
  // ARGB in the low 32 bits of each long.
  for (int i = 0; i < image->width * image->height && !visible; ++i) {
    visible = ((image->pixels[i] >> 24) & 0xff) != 0;
  }
  XFree(image);
  return visible;
}

}  // namespace e2e
