#include "tests/support/x_connection.h"

#include <X11/Xlib.h>

namespace e2e {

void DisplayCloser::operator()(Display* display) const { XCloseDisplay(display); }

DisplayConnection OpenDisplay(const std::string& name) {
  return DisplayConnection(XOpenDisplay(name.c_str()));
}

}  // namespace e2e
