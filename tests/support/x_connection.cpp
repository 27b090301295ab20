/*
 * Opens owned Xlib connections and probes a display's grabs by trying to take them itself.
 */
#include "tests/support/x_connection.h"

#include <X11/Xlib.h>

namespace e2e {

void DisplayCloser::operator()(Display* display) const { XCloseDisplay(display); }

DisplayConnection OpenDisplay(const std::string& name) {
  return DisplayConnection(XOpenDisplay(name.c_str()));
}

bool InputTaken(const std::string& display_name) {
  const DisplayConnection x = OpenDisplay(display_name);
  if (!x) return false;
  const Window root = DefaultRootWindow(x.get());
  const int keyboard =
      XGrabKeyboard(x.get(), root, False, GrabModeAsync, GrabModeAsync, CurrentTime);
  // A grab that succeeds is given back at once, so that the probe does not keep the input from
  // others.
  if (keyboard == GrabSuccess) XUngrabKeyboard(x.get(), CurrentTime);
  const int pointer =
      XGrabPointer(x.get(), root, False, 0, GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
  if (pointer == GrabSuccess) XUngrabPointer(x.get(), CurrentTime);
  XSync(x.get(), False);
  // Other refusals, such as GrabFrozen, do not count as taken.
  return keyboard == AlreadyGrabbed && pointer == AlreadyGrabbed;
}

}  // namespace e2e
