#include "wine_session.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "program.h"

namespace wine {
namespace {

namespace fs = std::filesystem;
using e2e::milliseconds;

// The first start of a prefix copies and registers all of Wine's DLLs.
constexpr milliseconds kBootTimeout{180000};
constexpr milliseconds kToolTimeout{60000};

constexpr char kLocale[] = "ja_JP.UTF-8";

bool OnPath(const std::string& program) {
  std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
  for (std::string dir; std::getline(path, dir, ':');) {
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

std::string MissingWineTools() {
  std::string missing = e2e::MissingTools();
  for (const char* tool : {"wine", "wineboot", "wineserver", "localedef", "pulseaudio", "parec"}) {
    if (!OnPath(tool)) missing += (missing.empty() ? "" : ", ") + std::string(tool);
  }
  return missing;
}

std::string Describe(const std::vector<std::string>& argv) {
  std::string line;
  for (const std::string& arg : argv) line += (line.empty() ? "" : " ") + arg;
  return line;
}

// Runs a tool to its end with its output in the log; empty when it succeeded.
// Not through a pipe: Wine's tools leave a wineserver behind that would hold
// it open.
std::string Run(const std::vector<std::string>& argv, const e2e::EnvOverrides& env,
                milliseconds timeout) {
  e2e::Process tool(argv, env, e2e::OutputPath("wine.session.log"));
  const std::optional<int> code = tool.WaitFor(timeout);
  if (code == 0) return "";
  return Describe(argv) + (code ? " failed with " + std::to_string(*code) : " did not end in time");
}

}  // namespace

void WineSession::SetUp() {
  current_ = this;
  problem_ = Prepare();
}

void WineSession::TearDown() {
  if (!env_.empty()) {
    Run({"wineserver", "-k"}, env_, kToolTimeout);
    Run({"wineserver", "-w"}, env_, kToolTimeout);
  }
  display_.reset();
  recorded_.reset();
  sound_.reset();
  std::error_code ignored;
  if (!root_.empty()) fs::remove_all(root_, ignored);
  current_ = nullptr;
}

fs::path WineSession::NewFolder(const std::string& name) const {
  const fs::path folder = root_ / "tests" / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// The one user of the prefix besides Public, whatever name Wine gave it.
fs::path WineSession::RoamingAppData() const {
  for (const auto& user : fs::directory_iterator(root_ / "prefix" / "drive_c" / "users")) {
    if (user.path().filename() != "Public") return user.path() / "AppData" / "Roaming";
  }
  return {};
}

std::string WineSession::Prepare() {
  if (const std::string missing = MissingWineTools(); !missing.empty()) {
    tools_missing_ = true;
    return "not installed: " + missing;
  }
  std::string folder = (fs::temp_directory_path() / "orvella-wine-XXXXXX").string();
  if (!mkdtemp(folder.data())) return "could not make a temporary folder";
  root_ = folder;
  fs::create_directories(root_ / "home");
  sound_ = std::make_unique<SoundServer>(root_ / "sound", e2e::OutputPath("wine.pulseaudio.log"));
  if (!sound_->Problem().empty()) return sound_->Problem();
  // One recorder for the whole session. One for each test put its second or
  // two of start-up between the last test's Wine program and the next
  // one's, which then waited ten seconds for Wine's services (RpcSs) or gave
  // up on them: a saver's window came too late. Into the session's folder,
  // as the sessions of two test programs may run side by side.
  recorded_ = std::make_unique<Recording>(*sound_, (root_ / "sound.raw").string(),
                                          e2e::OutputPath("wine.parec.log"));
  if (!recorded_->Started()) {
    return "parec recorded nothing; see " + e2e::OutputPath("wine.parec.log");
  }
  if (std::string problem = MakeLocale(); !problem.empty()) return problem;
  display_ = std::make_unique<e2e::VirtualDisplay>(e2e::OutputPath("wine.xvfb.log"));
  if (!display_->Started()) return "Xvfb did not start; see " + e2e::OutputPath("wine.xvfb.log");
  env_ = display_->Env();
  const e2e::EnvOverrides sound = sound_->ClientEnv();
  env_.insert(env_.end(), sound.begin(), sound.end());
  env_.insert(env_.end(), {
                              "WINEPREFIX=" + (root_ / "prefix").string(),
                              "HOME=" + (root_ / "home").string(),
                              "WINEDEBUG=-all",
                              // Or the first start stops to offer to install .NET and Gecko.
                              "WINEDLLOVERRIDES=mscoree=;mshtml=",
                              "LOCPATH=" + (root_ / "locale").string(),
                              std::string("LANG=") + kLocale,
                              std::string("LC_ALL=") + kLocale,
                          });
  return BootPrefix();
}

// Made into the session's own folder, so that the system's locales are left
// as they are. localedef exits with 1 over mere warnings about the locale's
// sources; what counts is the locale it writes.
std::string WineSession::MakeLocale() {
  const fs::path locales = root_ / "locale";
  fs::create_directories(locales);
  e2e::RunTool({"localedef", "-i", "ja_JP", "-f", "UTF-8", (locales / kLocale).string()}, {},
               kToolTimeout);
  if (fs::exists(locales / kLocale / "LC_CTYPE")) return "";
  return std::string("localedef could not make the locale ") + kLocale;
}

std::string WineSession::BootPrefix() {
  const std::vector<std::vector<std::string>> steps = {
      {"wineboot", "-i"},
      // Without a stand-in for the captions' font Wine draws their Latin
      // letters as boxes.
      {"wine", "reg", "add", R"(HKCU\Software\Wine\Fonts\Replacements)", "/v", "ＭＳ Ｐゴシック",
       "/t", "REG_SZ", "/d", "IPAPGothic", "/f"},
      // Only the session's sound server, never ALSA's devices of the machine
      // should it not answer.
      {"wine", "reg", "add", R"(HKCU\Software\Wine\Drivers)", "/v", "Audio", "/t", "REG_SZ", "/d",
       "pulse", "/f"},
      // A program that crashes ends instead of waiting behind a dialog.
      {"wine", "reg", "add", R"(HKCU\Software\Wine\WineDbg)", "/v", "ShowCrashDialog", "/t",
       "REG_DWORD", "/d", "0", "/f"},
  };
  for (const auto& step : steps) {
    const milliseconds timeout = step[0] == "wineboot" ? kBootTimeout : kToolTimeout;
    if (std::string problem = Run(step, env_, timeout); !problem.empty()) return problem;
  }
  return "";
}

}  // namespace wine
