// Any command-line tail through the whole start-up on the test backend, with
// and without another instance on the screen: the program takes exactly the
// one way that the switch character gives, and the cursor is hidden only by
// "S" and shown again when that saver ends.
#include <string>
#include <vector>

#include "music/music.h"
#include "settings/settings.h"
#include "startup/host_handle.h"
#include "startup/startup.h"
#include "tests/fuzz/fuzz_text.h"
#include "toolkit/test/recorded_args.h"
#include "toolkit/test/test_system.h"

namespace {

using orvella::fuzz::Require;
using tk::test::Op;

// Windows of a host program that a preview can go into.
const std::vector<tk::test::HostWindow> kHosts = {
    {.handle = 1234, .rect = {0, 0, 152, 112}},
    {.handle = 234, .rect = {10, 20, 210, 170}},
};

enum class Screen { kAlone, kSaverShown, kDialogShown, kClaimedElsewhere };

enum class Way { kSaverCursorHidden, kSaverCursorShown, kPreview, kDialog, kEnds };

// The second character, upper-cased as the table reads it.
char16_t ModeOf(const tk::Text& tail) {
  const char16_t mode = tail.size() >= 2 ? tail[1] : u'\0';
  return mode >= u'a' && mode <= u'z' ? static_cast<char16_t>(mode - u'a' + u'A') : mode;
}

bool InstanceOnScreen(Screen screen) {
  return screen == Screen::kSaverShown || screen == Screen::kDialogShown;
}

// A start that would show the saver or the dialog, which another program's
// claim on the screen turns away.
bool LosesTheClaim(const tk::Text& tail, Screen screen) {
  const char16_t mode = ModeOf(tail);
  return screen == Screen::kClaimedElsewhere && (tail.empty() || mode == u'S' || mode == u'C');
}

// The ways of the start-up table.
Way ExpectedWay(const tk::Text& tail, Screen screen) {
  if (InstanceOnScreen(screen) || LosesTheClaim(tail, screen)) return Way::kEnds;
  const char16_t mode = ModeOf(tail);
  if (tail.empty()) return Way::kSaverCursorShown;
  switch (mode) {
    case u'S': return Way::kSaverCursorHidden;
    case u'C': return Way::kDialog;
    case u'P': {
      const tk::Hwnd host = orvella::HostWindowHandle(tail);
      for (const auto& h : kHosts) {
        if (h.handle == host) return Way::kPreview;
      }
      return Way::kEnds;
    }
    default: return Way::kEnds;
  }
}

struct Seen {
  bool ended = false;
  bool saver_shown = false;
  bool preview_shown = false;
  tk::Hwnd preview_parent = 0;
  std::size_t modal_dialogs = 0;
  int hides = 0;
  int shows = 0;
  int cursor_count = 0;
  bool settings_read = false;
};

tk::test::Config ConfigFor(const tk::Text& tail, Screen screen) {
  tk::test::Config config{
      .screen_width = 160, .screen_height = 120, .command_tail = tail, .host_windows = kHosts};
  if (screen == Screen::kSaverShown) config.existing_windows = {u"Orvella_Main"};
  if (screen == Screen::kDialogShown) config.existing_windows = {u"Orvellaの設定"};
  config.instance_claimed_elsewhere = screen == Screen::kClaimedElsewhere;
  return config;
}

// Runs the start-up; a saver is ended by a key, a dialog by its close box.
Seen Start(const tk::Text& tail, Screen screen) {
  tk::test::TestSystem sys(ConfigFor(tail, screen));
  orvella::SilentMusic music;
  orvella::Settings settings;
  sys.AtYield(2, {.kind = tk::test::Input::Kind::kKey});
  sys.OnEveryYield([&sys](long n) {
    if (n == 2 && sys.Dialogs().LastForm()) sys.Dialogs().LastForm()->PressCloseBox();
  });
  sys.StopAtYield(50);
  Seen seen;
  try {
    orvella::Main(sys, settings, music);
  } catch (const tk::test::ProgramEnded&) {
    seen.ended = true;
  } catch (const tk::test::ScriptFinished&) {
    Require(false, "a saver ends at a key and a dialog at its close box");
  }
  const bool shown = sys.Log().Count(Op::kShow) > 0;
  for (const auto& form : sys.Log().Only(Op::kCreateForm)) {
    seen.saver_shown |= shown && form.text == u"Orvella_Main";
    seen.preview_shown |= shown && form.text == u"Preview Window";
  }
  if (seen.preview_shown)
    seen.preview_parent = sys.Windows().ParentOf(sys.LastForm()->WindowHandle());
  seen.modal_dialogs = sys.Log().Count(Op::kShowModal);
  for (const auto& call : sys.Log().Only(Op::kShowCursor)) {
    (call.As<tk::test::ShowCursorArgs>().show == 0 ? seen.hides : seen.shows)++;
  }
  seen.cursor_count = sys.CursorCount();
  seen.settings_read = sys.PrivateProfile().Reads() > 0;
  return seen;
}

// The settings are read by every start that gets past the single-instance
// test and the claim, but the preview's.
bool ReadsSettings(const tk::Text& tail, Screen screen) {
  return !InstanceOnScreen(screen) && !LosesTheClaim(tail, screen) && ModeOf(tail) != u'P';
}

void Check(const tk::Text& tail, Screen screen) {
  const Way way = ExpectedWay(tail, screen);
  const Seen seen = Start(tail, screen);
  const bool saver = way == Way::kSaverCursorHidden || way == Way::kSaverCursorShown;
  Require(seen.saver_shown == saver, "the saver is shown exactly when the table says so");
  Require(seen.preview_shown == (way == Way::kPreview), "the preview is shown exactly then");
  Require(seen.modal_dialogs == (way == Way::kDialog ? 1u : 0u),
          "the dialog is shown exactly then");
  Require(seen.ended == (way != Way::kPreview), "every way but the preview ends the program");
  if (way == Way::kPreview) {
    Require(seen.preview_parent == orvella::HostWindowHandle(tail), "the preview is in its host");
  }
  const int hides = way == Way::kSaverCursorHidden ? 1 : 0;
  Require(seen.hides == hides && seen.shows == hides,
          "only an S saver hides and shows the cursor once");
  Require(seen.cursor_count == 0, "the cursor count is back where it started");
  Require(seen.settings_read == ReadsSettings(tail, screen),
          "the settings are read by every start but the preview and a lost one");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const tk::Text tail = orvella::fuzz::TextOf(orvella::fuzz::BytesOf(data, size));
  for (const Screen screen :
       {Screen::kAlone, Screen::kSaverShown, Screen::kDialogShown, Screen::kClaimedElsewhere}) {
    Check(tail, screen);
  }
  return 0;
}
