#include "startup/startup.h"

#include "scene/saver.h"
#include "scene/saver_window.h"
#include "settings/settings.h"
#include "settings/settings_dialog.h"
#include "settings/settings_store.h"
#include "startup/command_line.h"
#include "startup/preview.h"

namespace orvella {
namespace {

constexpr char16_t kSaverTitle[] = u"Orvella_Main";

// Both look-ups are made every time, whichever would already decide.
bool AnotherInstanceOnScreen(tk::System& sys) {
  const bool saver = sys.FindWindow(kSaverTitle) != 0;
  const bool dialog = sys.FindWindow(kDialogCaption) != 0;
  return saver || dialog;
}

// Only a start that will show the saver or the dialog claims the screen: a
// mistyped switch starting at the same moment must not turn a real saver away.
bool LosesTheClaim(tk::System& sys, Face face) {
  return (face == Face::kSaver || face == Face::kDialog) && !sys.ClaimInstance();
}

}  // namespace

void Main(tk::System& sys, Settings& settings, Music& music) {
  const tk::Text tail = sys.CommandTail();
  const char16_t mode = SwitchCharacter(tail);
  const Face face = FaceOf(tail);
  if (AnotherInstanceOnScreen(sys) || LosesTheClaim(sys, face)) sys.End();

  if (face == Face::kPreview) {
    ShowPreview(sys, tail);
    return;
  }

  LoadSettings(settings, sys.PrivateProfile(), sys.SettingsFolder(), sys.AppFolder());
  if (face == Face::kDialog) {
    Orvella_P dialog(sys, settings);
    dialog.Show();
    sys.End();
  }
  if (face == Face::kNone) sys.End();

  if (mode == u'S') sys.ShowCursor(false);

  Saver saver(sys, settings, music);
  LoadSaverWindow(saver);
  // The show only stops if the window was taken away under it; nothing is
  // left to do but end.
  sys.End();
}

}  // namespace orvella
