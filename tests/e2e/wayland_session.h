// A Wayland session of the tests' own: weston on its headless backend, with
// XWayland for X clients, a runtime folder of its own and nothing of the
// user's configuration. Its X display is XWayland's, on which the X tools
// (xdotool) look at the program's windows.
#pragma once

#include <memory>
#include <string>

#include "tests/support/virtual_display.h"

namespace e2e {

// The tools a session needs that are not installed, by name; empty when all are.
std::string MissingWaylandTools();

class WaylandSession {
 public:
  // Waits until weston says on which X display XWayland listens.
  explicit WaylandSession(const std::string& log_path);
  ~WaylandSession();
  WaylandSession(const WaylandSession&) = delete;
  WaylandSession& operator=(const WaylandSession&) = delete;

  bool Started() const { return x_display_ != nullptr; }
  const VirtualDisplay& XDisplay() const { return *x_display_; }
  // A client's environment in the session, as a desktop sets it: the Wayland
  // display and XWayland's, the session's type, and no Qt platform chosen.
  EnvOverrides Env() const;

 private:
  std::string runtime_folder_;
  std::unique_ptr<VirtualDisplay> x_display_;
};

}  // namespace e2e
