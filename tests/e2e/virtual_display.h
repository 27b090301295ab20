// An X server of the tests' own: Xvfb with one screen at 24 bits, 1024 by 768
// unless told otherwise, on a display number it picks itself, so that test
// runs never collide.
#pragma once

#include <memory>
#include <string>

#include "process.h"

namespace e2e {

class VirtualDisplay {
 public:
  // Waits until the server accepts clients; Started() tells whether it did.
  // size is Xvfb's "<width>x<height>".
  explicit VirtualDisplay(const std::string& log_path, const std::string& size = "1024x768");

  bool Started() const { return !name_.empty(); }
  const std::string& Name() const { return name_; }  // ":N"
  // What a client needs to run on this display, and on X11 even where the
  // tests themselves were told otherwise.
  EnvOverrides Env() const { return {"DISPLAY=" + name_, "QT_QPA_PLATFORM=xcb"}; }

 private:
  std::unique_ptr<Process> server_;
  std::string name_;
};

}  // namespace e2e
