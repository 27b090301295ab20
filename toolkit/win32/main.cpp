// The program: the saver's start-up on the Win32 backend, as Orvella.scr.
#include "music/background_music.h"
#include "settings/settings.h"
#include "startup/startup.h"
#include "toolkit/win32/command_tail.h"
#include "toolkit/win32/text.h"
#include "toolkit/win32/win32_api.h"
#include "toolkit/win32/win32_multimedia.h"
#include "toolkit/win32/win32_system.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  tk::win32::Win32System sys(tk::win32::CommandTail(tk::win32::FromWide(GetCommandLineW())));
  orvella::Settings settings;
  tk::win32::Win32Multimedia media;
  orvella::Orvella_Ball_BGM music(media, settings);
  orvella::Main(sys, settings, music);
  // Start-up returns only for the modes that live on in the message loop.
  sys.RunWhileFormsLive();
  return 0;
}
