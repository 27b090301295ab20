// The program's entry routine: reads the command line and opens the face of
// the program it asks for (the saver, the preview or the settings dialog).
#pragma once

#include "toolkit/toolkit.h"

namespace orvella {

class Music;
struct Settings;

// Runs start-up. Returns only in the modes where the program goes on living
// in the platform's message loop (the preview); every other mode ends the
// program through System::End, from here or from the saver. The settings are
// the program's own, loaded here; the music reads them as it plays.
void Main(tk::System& sys, Settings& settings, Music& music);

}  // namespace orvella
