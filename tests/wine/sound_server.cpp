#include "sound_server.h"

#include <vector>

#include "tests/support/wait.h"

namespace wine {
namespace {

namespace fs = std::filesystem;
using e2e::milliseconds;

constexpr milliseconds kServerAnswers{10000};
constexpr char kSink[] = "orvella";

}  // namespace

// In the foreground, so that it is its owner's child to end, and killed by
// setpriv's parent-death signal should its owner die without ending it (the
// server would wait for clients for ever). Run by root, as
// in CI, it only warns; --system=no keeps it out of the system's folders. No
// module but ours (-n): no device of the machine's, no D-Bus, no idle suspend
// that would stop the monitor's silence. No processor limit either, which
// kills it on a loaded machine. Anonymous clients, as the session's home
// holds no cookie.
SoundServer::SoundServer(const fs::path& folder, const std::string& log_path)
    : socket_(folder / "socket") {
  fs::create_directories(folder / "runtime");
  fs::permissions(folder / "runtime", fs::perms::owner_all);
  daemon_ = std::make_unique<e2e::Process>(
      std::vector<std::string>{
          "setpriv", "--pdeathsig", "KILL", "pulseaudio", "--daemonize=no", "--system=no",
          "--exit-idle-time=-1", "-n", "--use-pid-file=no", "--realtime=no", "--high-priority=no",
          "--no-cpu-limit=yes", "--disable-shm=yes", "--log-target=stderr",
          std::string("--load=module-null-sink sink_name=") + kSink,
          "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket_.string()},
      e2e::EnvOverrides{
          "HOME=" + (folder / "home").string(), "XDG_RUNTIME_DIR=" + (folder / "runtime").string(),
          "XDG_CONFIG_HOME=" + (folder / "config").string(), "DISPLAY", "DBUS_SESSION_BUS_ADDRESS"},
      log_path);
  const bool answers =
      e2e::WaitUntil(kServerAnswers,
                     [this] { return fs::exists(socket_) || !daemon_->Running(); }) &&
      daemon_->Running();
  if (!answers) problem_ = "pulseaudio did not start; see " + log_path;
}

e2e::EnvOverrides SoundServer::ClientEnv() const {
  return {"PULSE_SERVER=unix:" + socket_.string()};
}

std::string SoundServer::Monitor() { return std::string(kSink) + ".monitor"; }

}  // namespace wine
