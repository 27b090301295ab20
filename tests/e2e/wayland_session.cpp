/*
 * Runs weston with XWayland in a private runtime folder and learns from weston's log which X
 * display it got. The constructor makes the folder, starts the server and polls the log; once a
 * name turns up, server and name pass together into the VirtualDisplay. If any step fails that
 * pointer stays null, which is what Started() reports.
 */
#include "wayland_session.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "program.h"

namespace e2e {
namespace {

constexpr char kSocket[] = "wayland-orvella";
constexpr milliseconds kStartTimeout{10000};

// Weston picks the first free X display and names it in its log.
std::string XDisplayInLog(const std::string& log_path) {
  std::ifstream log(log_path);
  const std::regex listening("xserver listening on display (:[0-9]+)");
  std::smatch found;
  for (std::string line; std::getline(log, line);) {
    // A line ending in "display :1" gives ":1", the form DISPLAY takes.
    if (std::regex_search(line, found, listening)) return found[1];
  }
  return "";
}

}  // namespace

std::string MissingWaylandTools() {
  std::string list;
  for (const char* tool : {"weston", "Xwayland"}) {
    if (!OnPath(tool)) list += (list.empty() ? "" : ", ") + std::string(tool);
  }
  return list;
}

WaylandSession::WaylandSession(const std::string& log_path) {
  // A socket's path must be short: the folder is not under the build's.
  char folder[] = "/tmp/orvella-wayland-XXXXXX";
  // mkdtemp writes the final name into the array, which therefore cannot be a const string.
  if (mkdtemp(folder) == nullptr) return;
  runtime_folder_ = folder;
  const std::string weston_log = log_path + ".weston";
  // A log from an earlier run could name a display that is no longer there.
  std::filesystem::remove(weston_log);
  auto server = std::make_unique<Process>(
      std::vector<std::string>{"weston", "--no-config", "--backend=headless-backend.so",
                               "--xwayland", std::string("--socket=") + kSocket, "--width=1024",
                               "--height=768", "--idle-time=0", "--log=" + weston_log},
      EnvOverrides{"XDG_RUNTIME_DIR=" + runtime_folder_, "WAYLAND_DISPLAY", "DISPLAY"}, log_path);
  std::string name;
  WaitUntil(kStartTimeout, [&] {
    name = XDisplayInLog(weston_log);
    // Stops early when weston exits, rather than waiting out the ten seconds.
    return !name.empty() || !server->Running();
  });
  if (!name.empty()) x_display_ = std::make_unique<VirtualDisplay>(std::move(server), name);
}

WaylandSession::~WaylandSession() {
  // The compositor goes first, and its sockets with it.
  x_display_.reset();
  if (!runtime_folder_.empty()) std::filesystem::remove_all(runtime_folder_);
}

EnvOverrides WaylandSession::Env() const {
  // Dereferences x_display_, so call it only when Started() is true.
  return {"DISPLAY=" + x_display_->Name(), std::string("WAYLAND_DISPLAY=") + kSocket,
          "XDG_RUNTIME_DIR=" + runtime_folder_, "XDG_SESSION_TYPE=wayland", "QT_QPA_PLATFORM"};
}

}  // namespace e2e
