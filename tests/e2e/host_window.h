// A host program's window for the preview to live in: a plain white X window
// of the test's own connection, which the test moves, resizes and destroys
// as a settings panel would.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QImage>
#include <QRect>

#include "screen.h"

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
  // Whether a screenshot shows the child drawn at its place on the screen.
  using Drawn = std::function<bool(const QImage& shot, const QRect& place)>;
  // Waits until the window holds one child of this size, and then until the
  // child has drawn, by default the saver's first frames; the child as it
  // was last seen when it does not come, nothing when it did not draw.
  std::optional<QRect> WaitForChild(const QSize& size, milliseconds timeout,
                                    const Drawn& drawn = FirstFramesIn) const;
  // Whether the host can have the keyboard and the pointer to itself, as it
  // cannot while another program holds them; let go at once.
  bool CanGrabInput() const;

 private:
  const VirtualDisplay& screen_;
  QPoint origin_;
  Display* display_;
  unsigned long window_ = 0;
};

}  // namespace e2e
