#include "toolkit/qt/tests/xvfb.h"

#include <X11/Xlib.h>

namespace tk::qt {

Xvfb::Xvfb(int width, int height) {
  const std::string size = std::to_string(width) + "x" + std::to_string(height) + "x24";
  // -displayfd: the server writes the number it chose once it accepts clients.
  server_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", size, "-nolisten", "tcp"},
      ChildProcess::Options{.pipe_stdout = true, .quiet_stderr = true});
  if (!server_->Started()) return;
  const auto number = server_->ReadLine(std::chrono::seconds(20));
  if (number && !number->empty()) display_name_ = ":" + *number;
}

Xvfb::~Xvfb() { server_->Terminate(); }

void DisplayCloser::operator()(Display* display) const { XCloseDisplay(display); }

DisplayConnection OpenDisplay(const std::string& name) {
  return DisplayConnection(XOpenDisplay(name.c_str()));
}

}  // namespace tk::qt
