#include "toolkit/x11/x11_windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <optional>
#include <vector>

#include "toolkit/x11/x11_errors.h"

namespace tk::qt {
namespace {

std::optional<std::string> NetWmName(Display* display, XWindow window) {
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 4096,
                         False, utf8, &type, &format, &count, &after, &data) != Success) {
    return std::nullopt;
  }
  std::optional<std::string> name;
  if (data && type == utf8 && format == 8) name.emplace(reinterpret_cast<char*>(data), count);
  if (data) XFree(data);
  return name;
}

// WM_NAME in whatever encoding its owner chose; XFetchName would give nothing
// for a title outside Latin-1.
std::optional<std::string> WmName(Display* display, XWindow window) {
  XTextProperty property{};
  if (!XGetWMName(display, window, &property) || !property.value) return std::nullopt;
  char** list = nullptr;
  int count = 0;
  std::optional<std::string> name;
  if (Xutf8TextPropertyToTextList(display, &property, &list, &count) >= Success && count > 0) {
    name.emplace(list[0]);
  }
  if (list) XFreeStringList(list);
  XFree(property.value);
  return name;
}

bool HasTitle(Display* display, XWindow window, const std::string& title) {
  auto name = NetWmName(display, window);
  if (!name) name = WmName(display, window);
  return name && *name == title;
}

// The children of a window, bottom to top; empty when it is gone.
std::vector<XWindow> Children(Display* display, XWindow parent) {
  Window root = 0;
  Window up = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, parent, &root, &up, &children, &count)) return {};
  std::vector<XWindow> list(children, children + count);
  if (children) XFree(children);
  return list;
}

// A window manager marks the client windows it manages with WM_STATE.
bool HasWmState(Display* display, XWindow window) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  const Atom wm_state = XInternAtom(display, "WM_STATE", False);
  if (XGetWindowProperty(display, window, wm_state, 0, 0, False, AnyPropertyType, &type, &format,
                         &count, &after, &data) != Success) {
    return false;
  }
  if (data) XFree(data);
  return type != 0;
}

// A top-level window is a child of the root, or, under a window manager, the
// client inside such a child's frame, one level down.
XWindow SearchTopLevel(Display* display, XWindow top, const std::string& title) {
  if (HasTitle(display, top, title)) return top;
  for (const XWindow child : Children(display, top)) {
    if (HasWmState(display, child) && HasTitle(display, child, title)) return child;
  }
  return 0;
}

}  // namespace

XWindow FindX11Window(Display* display, const std::string& utf8_title) {
  XWindow found = 0;
  IgnoringXErrors(display, [&] {
    for (const XWindow top : Children(display, DefaultRootWindow(display))) {
      found = SearchTopLevel(display, top, utf8_title);
      if (found) return;
    }
  });
  return found;
}

void SetUtf8WmName(Display* display, XWindow window, const std::string& utf8_title) {
  XChangeProperty(display, window, XA_WM_NAME, XInternAtom(display, "UTF8_STRING", False), 8,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(utf8_title.data()),
                  static_cast<int>(utf8_title.size()));
  XFlush(display);
}

void SkipTaskbar(Display* display, XWindow window) {
  const Atom state = XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False);
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32,
                  PropModeAppend, reinterpret_cast<const unsigned char*>(&state), 1);
  XFlush(display);
}

XWindow X11WindowAt(Display* display, int x, int y) {
  const Window root = DefaultRootWindow(display);
  // Each step names the topmost mapped child that holds the point, until a
  // window has none; the root itself is no window of anyone's.
  Window window = root;
  IgnoringXErrors(display, [&] {
    Window child = 0;
    int child_x = 0;
    int child_y = 0;
    while (XTranslateCoordinates(display, root, window, x, y, &child_x, &child_y, &child) &&
           child != 0) {
      window = child;
    }
  });
  return window == root ? 0 : window;
}

}  // namespace tk::qt
