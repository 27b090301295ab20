// An X server of the tests' own: Xvfb with one screen, by default 1024 by 768
// at 24 bits, on a display number it picks itself, so that test runs never
// collide.
#pragma once

#include <memory>
#include <string>

#include "tests/support/process.h"

namespace e2e {

// Whether the server starts afresh each time its last client leaves, as a
// plain Xvfb or an xinit session does.
enum class Reset { kNever, kWhenLastClientLeaves };

class VirtualDisplay {
 public:
  // The default screen's size.
  static constexpr int kWidth = 1024;
  static constexpr int kHeight = 768;

  // Waits until the server accepts clients; Started() tells whether it did.
  // Its messages go to log_path, or nowhere when it is empty. screen is
  // Xvfb's "WIDTHxHEIGHTxDEPTH".
  explicit VirtualDisplay(const std::string& log_path = "",
                          const std::string& screen = "1024x768x24", Reset reset = Reset::kNever);
  // The display `name` of a server that is already up: an XWayland that
  // `server`, a Wayland compositor, runs for its X clients.
  VirtualDisplay(std::unique_ptr<Process> server, std::string name)
      : server_(std::move(server)), name_(std::move(name)) {}

  bool Started() const { return !name_.empty(); }
  const std::string& Name() const { return name_; }  // ":N", empty unless started
  // What a client needs to run on this display, and on X11 even where the
  // tests themselves were told otherwise.
  EnvOverrides Env() const { return {"DISPLAY=" + name_, "QT_QPA_PLATFORM=xcb"}; }
  // To the server itself: stopped, resumed or killed under its clients.
  void Signal(int signal) const { server_->Signal(signal); }
  pid_t ServerPid() const { return server_->Pid(); }
  // Whether the server has ended within the timeout, as after a SIGKILL.
  bool WaitForServerEnd(milliseconds timeout) const {
    return server_->WaitFor(timeout).has_value();
  }

 private:
  std::unique_ptr<Process> server_;
  std::string name_;
};

}  // namespace e2e
