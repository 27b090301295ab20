// An Xlib connection of the test's own to a display, closed when it goes.
#pragma once

#include <memory>
#include <string>

typedef struct _XDisplay Display;

namespace e2e {

struct DisplayCloser {
  void operator()(Display* display) const;
};
using DisplayConnection = std::unique_ptr<Display, DisplayCloser>;

// Empty when the display could not be opened.
DisplayConnection OpenDisplay(const std::string& name);

// Whether another client holds both the keyboard and the pointer of the
// display, as the saver's window does once it is first shown: a grab of each
// from a connection of the test's own is refused as already taken. False too
// when the display could not be opened.
bool InputTaken(const std::string& display_name);

}  // namespace e2e
