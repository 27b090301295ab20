// The program: the saver's start-up on the Qt backend.
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "music/background_music.h"
#include "settings/settings.h"
#include "settings/settings_store.h"
#include "startup/startup.h"
#include "toolkit/linux/command_tail.h"
#include "toolkit/linux/display_check.h"
#include "toolkit/linux/hack_options.h"
#include "toolkit/linux/hack_scale.h"
#include "toolkit/linux/qt_arguments.h"
#include "toolkit/linux/usage.h"
#include "toolkit/mci/mci_interpreter.h"
#include "toolkit/qt/hack_host.h"
#include "toolkit/qt/overridden_profile.h"
#include "toolkit/qt/qt_system.h"

namespace {

// A hack's command line decides the planet facts for its run, and only the
// first hack of a display plays the music: the others show the show in
// silence, and the music ends with the one that plays it.
std::vector<tk::qt::ProfileOverride> HackSettings(const tk::qt::HackStart& hack, bool plays_music) {
  std::vector<tk::qt::ProfileOverride> overrides;
  if (hack.facts) {
    overrides.push_back({orvella::kSettingsSection, orvella::kDataModeKey,
                         orvella::SignPositionForm(*hack.facts ? 1 : 0)});
  }
  if (!plays_music) {
    overrides.push_back(
        {orvella::kSettingsSection, orvella::kBgmKindKey, orvella::SignPositionForm(0)});
  }
  return overrides;
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto status = tk::qt::AnswerUsageQuestion(argc, argv)) return *status;
  const auto hack = tk::qt::HackStartOf(argc, argv, std::getenv("XSCREENSAVER_WINDOW"));
  if (hack && !hack->error.empty()) {
    std::fprintf(stderr, "orvella: %s\n", hack->error.c_str());
    if (hack->show_usage) std::fputs(tk::qt::UsageText(), stderr);
    return 1;
  }
  // Qt connects to the display the variable names.
  if (hack && !hack->display.empty()) setenv("DISPLAY", hack->display.c_str(), 1);
  // The tail is taken before Qt sees the arguments, and Qt is shown only the
  // program's name and its platform: it would otherwise take switches such as
  // -style for itself. A hack runs the saver as a start without a switch does,
  // which leaves the cursor to the host.
  const tk::Text tail = hack ? tk::Text() : tk::qt::CommandTail(argc, argv);
  tk::qt::DisplayCheck display_check;
  if (const auto status = display_check.ExitWithoutDisplay(tail)) return *status;
  tk::qt::QtArguments qt_args(argc > 0 ? argv[0] : nullptr, std::getenv("QT_QPA_PLATFORM"));
  std::optional<tk::qt::HostScaleForQt> host_scale;
  if (hack) host_scale.emplace(hack->window);
  QApplication app(qt_args.Count(), qt_args.Values());
  host_scale.reset();
  display_check.Release();

  tk::qt::QtSystem sys(tail);
  std::unique_ptr<tk::qt::HackHost> host;
  if (hack) {
    host = tk::qt::OpenHackHost(hack->window, argc, argv);
    if (!host) {
      std::fprintf(stderr, "orvella: there is no X window %#x to run in\n", hack->window);
      return 1;
    }
    sys.RunInHost(*host, hack->fps);
    sys.OverrideSettings(HackSettings(*hack, sys.ClaimMusic()));
  }
  orvella::Settings settings;
  // After Qt, which sets the locale whose code page the file names are in.
  tk::mci::MciInterpreter media;
  orvella::Orvella_Ball_BGM music(media, settings);
  orvella::Main(sys, settings, music);
  // Start-up returns only for the modes that live on in the event loop.
  sys.RunWhileFormsLive();
  return 0;
}
