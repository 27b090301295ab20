#include "program.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "screen.h"

namespace e2e {
namespace {

constexpr milliseconds kToolTimeout{5000};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// A test's name as one file name.
std::string SafeName(std::string name) {
  for (char& c : name) {
    if (c == '/' || c == ' ') c = '_';
  }
  return name;
}

// Where a program run as another user (nobody, through setpriv) still
// reaches its folder and its home wherever the checkout lies, a 0700 /root
// among them: a folder of this test process's own under /tmp, 0755 on the
// way down, removed when the process ends.
class ReachablePlace {
 public:
  ReachablePlace() {
    std::string pattern = "/tmp/orvella-e2e-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) return;
    path_ = pattern;
    std::filesystem::permissions(
        path_, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                   std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                   std::filesystem::perms::others_exec);
  }
  ~ReachablePlace() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ReachablePlace(const ReachablePlace&) = delete;
  ReachablePlace& operator=(const ReachablePlace&) = delete;

  // A fresh, empty folder of that name inside; beside the logs where no
  // folder could be made under /tmp.
  std::filesystem::path Fresh(const std::string& name) const {
    namespace fs = std::filesystem;
    const fs::path folder = path_.empty() ? fs::path(OutputPath(name)) : path_ / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
  }

 private:
  std::filesystem::path path_;
};

const ReachablePlace& Reachable() {
  static const ReachablePlace place;
  return place;
}

}  // namespace

bool OnPath(const std::string& program) {
  std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
  for (std::string dir; std::getline(path, dir, ':');) {
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

std::string MissingTools() {
  std::vector<std::string> missing;
  for (const char* tool : {"Xvfb", "xdotool", "xrandr"}) {
    if (!OnPath(tool)) missing.emplace_back(tool);
  }
  if (access(kImport, X_OK) != 0) missing.emplace_back(kImport);
  std::string list;
  for (const std::string& tool : missing) list += (list.empty() ? "" : ", ") + tool;
  return list;
}

std::string OutputPath(const std::string& name) {
  std::filesystem::create_directories(ORVELLA_E2E_OUTPUT);
  return std::string(ORVELLA_E2E_OUTPUT) + "/" + SafeName(name);
}

std::unique_ptr<Process> StartProgram(const VirtualDisplay& display,
                                      const std::vector<std::string>& args,
                                      const std::string& log_name) {
  std::vector<std::string> argv{ORVELLA_PROGRAM};
  argv.insert(argv.end(), args.begin(), args.end());
  return std::make_unique<Process>(argv, display.Env(), OutputPath(log_name + ".log"));
}

std::string ProgramFolder(const std::string& log_name) {
  const std::filesystem::path folder = Reachable().Fresh(SafeName(log_name) + ".folder");
  std::filesystem::copy_file(ORVELLA_PROGRAM, folder / "orvella");
  return folder.string();
}

std::string FreshHome(const std::string& log_name) {
  const std::filesystem::path home = Reachable().Fresh(SafeName(log_name) + ".home");
  std::filesystem::create_directories(home / ".config");
  return home.string();
}

EnvOverrides HomeEnv(const std::string& home) { return {"HOME=" + home, "XDG_CONFIG_HOME"}; }

std::unique_ptr<Process> StartProgramIn(const VirtualDisplay& display, const std::string& folder,
                                        const std::vector<std::string>& args,
                                        const std::string& log_name, const EnvOverrides& env,
                                        const std::vector<std::string>& runner) {
  std::vector<std::string> argv = runner;
  argv.push_back(folder + "/orvella");
  argv.insert(argv.end(), args.begin(), args.end());
  EnvOverrides all = display.Env();
  all.insert(all.end(), env.begin(), env.end());
  return std::make_unique<Process>(argv, all, OutputPath(log_name + ".log"));
}

std::unique_ptr<Process> StartProgramWithSettings(const VirtualDisplay& display,
                                                  const std::string& ini,
                                                  const std::vector<std::string>& args,
                                                  const std::string& log_name,
                                                  const EnvOverrides& env) {
  const std::string folder = ProgramFolder(log_name);
  if (!ini.empty()) std::ofstream(folder + "/Orvella.ini", std::ios::binary) << ini;
  return StartProgramIn(display, folder, args, log_name, env);
}

std::vector<std::string> VisibleWindows(const VirtualDisplay& display, const std::string& title) {
  const ToolResult found =
      RunTool({"xdotool", "search", "--onlyvisible", "--name", title}, display.Env(), kToolTimeout);
  return Lines(found.output);
}

std::vector<std::string> SaverWindows(const VirtualDisplay& display) {
  return VisibleWindows(display, "^Orvella_Main$");
}

bool WaitForSaverWindow(const VirtualDisplay& display, Process& saver) {
  bool ended = false;
  const bool shown = WaitUntil(
      kWindowAppears,
      [&] {
        ended = !saver.Running();
        return ended || !SaverWindows(display).empty();
      },
      milliseconds(100));
  return shown && !ended;
}

std::optional<QImage> WaitForFirstFrames(const VirtualDisplay& display, const std::string& name) {
  const QRect screen(0, 0, VirtualDisplay::kWidth, VirtualDisplay::kHeight);
  const auto shown = [&](const QImage& shot) { return FirstFramesIn(shot, screen); };
  const std::optional<QImage> shot =
      WaitForScreenshot(display, OutputPath(name + ".png"), kWindowAppears, shown);
  if (!shot || !shown(*shot)) return std::nullopt;
  return shot;
}

bool Xdotool(const VirtualDisplay& display, const std::vector<std::string>& args) {
  std::vector<std::string> argv{"xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunTool(argv, display.Env(), kToolTimeout).exit_code == 0;
}

std::optional<QImage> Screenshot(const VirtualDisplay& display, const std::string& name) {
  return ScreenshotToFile(display, OutputPath(name + ".png"));
}

}  // namespace e2e
