// A host program's window for the preview to live in: a plain white X window
// of the test's own connection, which the test moves, resizes and destroys
// as a settings panel would.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QRect>

#include "tests/support/virtual_display.h"

typedef struct _XDisplay Display;

namespace e2e {

class HostWindow {
 public:
  // Mapped at once; Open() tells whether the display could be reached.
  HostWindow(const VirtualDisplay& display, const QRect& place);
  ~HostWindow();
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;

  bool Open() const { return display_ != nullptr; }
  // The window id in decimal, as a host hands it over on the command line.
  std::string Id() const { return std::to_string(window_); }
  void Resize(int width, int height);
  void Destroy();
  // The place of the window's only child, relative to the window; nothing
  // while it has none or more than one.
  std::optional<QRect> Child() const;
  // Waits until the window holds one child of this size, and a little longer,
  // until it has drawn; the child as it was last seen when it does not come.
  std::optional<QRect> WaitForChild(const QSize& size, milliseconds timeout) const;
  // Whether the host can have the keyboard and the pointer to itself, as it
  // cannot while another program holds them; let go at once.
  bool CanGrabInput() const;

 private:
  Display* display_;
  unsigned long window_ = 0;
};

}  // namespace e2e
