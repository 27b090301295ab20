/*
 * Asks the X server for a window's children and copies Xlib's array into a vector; a failed query
 * gives an empty one.
 */
#include "toolkit/x11/tests/x11_tree.h"

namespace tk::qt {

std::vector<Window> ChildWindows(Display* display, Window window) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return {};
  std::vector<Window> windows(children, children + count);
  if (children) XFree(children);
  return windows;
}

}  // namespace tk::qt
