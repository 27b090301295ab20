// The one saver or settings dialog a screen may have, held as an X selection:
// the server gives a selection to one client at a time and takes it back when
// that client's connection closes, however the program ends.
#pragma once

#include <string>

typedef struct _XDisplay Display;

namespace tk::qt {

// The one hack of a display that plays the music: a host runs one a monitor,
// each on its own screen of the display or on one screen together, and the
// music of several would play at once.
inline constexpr char kMusicSelection[] = "ORVELLA_MUSIC";

// "ORVELLA_INSTANCE_S<n>" for the display's default screen n.
std::string InstanceSelectionName(Display* display);

// Takes the selection for a small unmapped window of this connection's own
// if no client holds it; true when it was free. The look and the take are
// one step under a server grab, so two programs cannot both find it free.
bool ClaimX11Selection(Display* display, const std::string& selection);

}  // namespace tk::qt
