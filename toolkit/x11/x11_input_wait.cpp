#include "toolkit/x11/x11_input_wait.h"

#include <poll.h>

#include <thread>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

namespace tk::qt {
namespace {

using Clock = std::chrono::steady_clock;

// Raw events are sent past grabs from XInput 2.1 on.
bool HasRawInput(Display* display) {
  int opcode = 0;
  int event = 0;
  int error = 0;
  if (!XQueryExtension(display, "XInputExtension", &opcode, &event, &error)) return false;
  int major = 2;
  int minor = 2;
  return XIQueryVersion(display, &major, &minor) == Success && (major > 2 || minor >= 1);
}

void SelectRawInput(Display* display) {
  unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
  XISetMask(bits, XI_RawKeyPress);
  XISetMask(bits, XI_RawButtonPress);
  XISetMask(bits, XI_RawMotion);
  XIEventMask mask{XIAllDevices, static_cast<int>(sizeof(bits)), bits};
  XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
  XFlush(display);
}

// Xlib's handler of a lost connection is one for the whole process, and its
// default ends the program with status 1. A loss seen first on this connection
// ends only the waiting: the program's own connection tells of it in turn,
// and the program then ends through its clean-up.
Display* waiting_display = nullptr;
XIOErrorHandler other_handler = nullptr;

int OnLostConnection(Display* display) {
  if (display == waiting_display) return 0;
  return other_handler ? other_handler(display) : 0;
}

}  // namespace

X11InputWait::X11InputWait(Display* display) {
  if (!display) return;
  display_ = XOpenDisplay(DisplayString(display));
  if (!display_) return;
  waiting_display = display_;
  other_handler = XSetIOErrorHandler(OnLostConnection);
  // What Xlib does after the handler: for this connection, nothing more.
  XSetIOErrorExitHandler(
      display_, [](Display*, void* wait) { static_cast<X11InputWait*>(wait)->lost_ = true; }, this);
  if (HasRawInput(display_)) {
    SelectRawInput(display_);
    raw_input_ = true;
  }
}

X11InputWait::~X11InputWait() {
  if (!display_) return;
  XSetIOErrorHandler(other_handler);
  waiting_display = nullptr;
  if (!lost_) XCloseDisplay(display_);
}

bool X11InputWait::Waits() const { return raw_input_ && !lost_; }

void X11InputWait::Forget() {
  if (Waits()) TookInput();
}

bool X11InputWait::TookInput() {
  bool took = false;
  while (!lost_ && XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    took = !lost_;
  }
  return took;
}

void X11InputWait::Sleep(std::chrono::milliseconds time) {
  const Clock::time_point deadline = Clock::now() + time;
  while (Waits() && !TookInput()) {
    // Rounded up: a time-out rounded down would wake early and spin.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return;
    pollfd readable{ConnectionNumber(display_), POLLIN, 0};
    if (poll(&readable, 1, static_cast<int>(left.count())) == 0) return;
  }
  // Without the server's input to wait on, the pause is plain.
  if (!Waits()) std::this_thread::sleep_until(deadline);
}

}  // namespace tk::qt
