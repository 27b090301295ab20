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

}  // namespace e2e
