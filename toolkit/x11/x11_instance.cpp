/*
 * Names and claims X selections that serve as locks between programs.
 */
#include "toolkit/x11/x11_instance.h"

#include <X11/Xlib.h>

namespace tk::qt {

std::string InstanceSelectionName(Display* display) {
  return "ORVELLA_INSTANCE_S" + std::to_string(DefaultScreen(display));
}

// A selection this same connection already holds counts as taken, so a second claim returns false.
bool ClaimX11Selection(Display* display, const std::string& selection) {
  const Atom atom = XInternAtom(display, selection.c_str(), False);
  XGrabServer(display);
  const bool free = XGetSelectionOwner(display, atom) == None;
  if (free) {
    // Never mapped and never destroyed: it goes with the connection.
    const Window owner =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(display, atom, owner, CurrentTime);
  }
  XUngrabServer(display);
  // The sync sends the buffered ungrab; until the server has it, other clients' requests wait.
  XSync(display, False);
  return free;
}

}  // namespace tk::qt
