// The window an XScreenSaver host made for the show: its size at the start,
// which the show takes for the screen's, a watch on that size, and the
// restart that gives the show a new size.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QSize>
#include <QTimer>

#include "toolkit/x11/x11_windows.h"

struct xcb_connection_t;

namespace tk::qt {

class HackHost;

// The host for a hack's start: the window it names (the default screen's root
// for 0) with its size now, and the program's arguments for a restart.
// Nothing when there is no such window.
std::unique_ptr<HackHost> OpenHackHost(std::uint32_t window, int argc, const char* const* argv);

class HackHost {
 public:
  // argv is the program's own, given again at a restart.
  HackHost(xcb_connection_t* connection, XWindow window, QSize size, std::vector<std::string> argv);

  XWindow Window() const { return window_; }
  QSize Size() const { return size_; }

  // Calls on_resized, in a yield, once the window has taken another size and
  // kept it for one look: a host resized by hand is not followed at every
  // step of the drag. It looks four times a second.
  void Follow(std::function<void()> on_resized);

  // Runs the program again, from the start, with the same arguments and
  // environment, in this same process: the host knows its hack by the id it
  // started. Returns only when that fails.
  void Restart() const;

 private:
  void Look();

  xcb_connection_t* connection_;
  XWindow window_;
  QSize size_;
  std::vector<std::string> argv_;
  QSize last_seen_;
  std::function<void()> on_resized_;
  std::unique_ptr<QTimer> timer_;
};

}  // namespace tk::qt
