#include "scene/saver_events.h"

#include "startup/command_line.h"

namespace orvella {
namespace {

void UnloadAndEnd(Saver& s) {
  s.form->Unload();
  s.sys.End();
}

// A saver started without arguments is being looked at, not guarded: only a
// key or a click ends it. Otherwise the first movement a handler sees is only
// remembered, since a window that appears under a resting pointer gets one.
void OnMouseMove(Saver& s, FirstMove& first, const tk::MouseEvent& e) {
  if (s.sys.CommandTail().empty()) return;
  if (!num::IsTrue(first.FirstSeen)) {
    first.FirstX = e.x;
    first.FirstY = e.y;
    first.FirstSeen = num::kTrue;
    return;
  }
  if (e.x == first.FirstX || e.y == first.FirstY) return;
  UnloadAndEnd(s);
}

}  // namespace

bool FileEndsIn(const tk::Text& file, const char16_t (&ending)[4]) {
  if (file.size() < 3) return false;
  for (std::size_t i = 0; i < 3; ++i) {
    if (AsciiUpper(file[file.size() - 3 + i]) != ending[i]) return false;
  }
  return true;
}

void AttachInputHandlers(Saver& s) {
  s.form->SetInputHandlers({
      .key_down = [&s](int, int) { UnloadAndEnd(s); },
      .mouse_down = [&s](const tk::MouseEvent&) { UnloadAndEnd(s); },
      .mouse_move = [&s](const tk::MouseEvent& e) { OnMouseMove(s, s.FormMove, e); },
  });
  // A close from outside ends the saver as input does; left to itself the
  // window would go and the show would run on unseen.
  s.form->SetCloseRequest([&s] { UnloadAndEnd(s); });
  s.Display->SetInputHandlers({
      .mouse_down =
          [&s](const tk::MouseEvent&) {
            s.Running = num::kFalse;
            UnloadAndEnd(s);
          },
      .mouse_move = [&s](const tk::MouseEvent& e) { OnMouseMove(s, s.DisplayMove, e); },
  });
}

void QueryUnload(Saver& s) {
  if (s.Timer2->Enabled()) {
    s.Timer2->SetEnabled(false);
    s.music.CdClose();
  }
  if (s.settings.BgmKind == 2) {
    if (FileEndsIn(s.settings.BgmFile, u"WAV")) s.music.WavStop();
    if (FileEndsIn(s.settings.BgmFile, u"MP3")) {
      s.Timer1->SetEnabled(false);
      s.music.Mp3Close();
    }
  }
  if (SwitchCharacter(s.sys.CommandTail()) == u'S') s.sys.ShowCursor(true);
}

void Timer1Tick(Saver& s) { s.music.Mp3Repeat(); }

void Timer2Tick(Saver& s) {
  s.music.CdPoll();
  s.Timer2->SetEnabled(s.music.CdPolling());
}

}  // namespace orvella
