#include "tests/support/virtual_display.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace e2e {
namespace {

// Generous: six test processes may be starting servers at once.
constexpr int kStartTimeoutMs = 20000;

// Xvfb writes the display number, then a newline, once it is ready.
std::string ReadDisplayNumber(int fd) {
  std::string number;
  char c = 0;
  pollfd p{.fd = fd, .events = POLLIN, .revents = 0};
  while (poll(&p, 1, kStartTimeoutMs) > 0 && read(fd, &c, 1) == 1 && c != '\n') number += c;
  return c == '\n' ? number : "";
}

}  // namespace

VirtualDisplay::VirtualDisplay(const std::string& log_path, const std::string& screen,
                               Reset reset) {
  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) return;
  // Only the writing end goes to the server.
  fcntl(ready[1], F_SETFD, 0);
  // Normally no reset when the last client leaves: the server would refuse
  // the next one for the moment it takes, and the tests start many clients
  // in turn.
  std::vector<std::string> argv{
      "Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", screen, "-nolisten", "tcp"};
  if (reset == Reset::kNever) argv.push_back("-noreset");
  server_ = std::make_unique<Process>(argv, EnvOverrides{}, log_path);
  close(ready[1]);
  const std::string number = server_->Started() ? ReadDisplayNumber(ready[0]) : "";
  close(ready[0]);
  if (!number.empty()) name_ = ":" + number;
}

}  // namespace e2e
