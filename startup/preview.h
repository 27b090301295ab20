// The preview: the saver's still picture inside the host's preview pane, in a
// window of its own made a child of the host's window.
#pragma once

#include "toolkit/toolkit.h"

namespace orvella {

// Sets up and shows the preview window `Orvella_R` inside the host window the
// tail names, then returns: the program lives on as long as that window. A
// tail that names no live window ends the program at once, since nothing
// would ever be seen or close the window.
void ShowPreview(tk::System& sys, const tk::Text& tail);

}  // namespace orvella
