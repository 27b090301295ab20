/*
 * Learns of a window's end from X events: the constructor subscribes on a connection of its own,
 * and Wait sleeps on that connection's socket between drains of the event queue. Once an end is
 * seen, ended_ stays true.
 */
#include "window_end.h"

#include <poll.h>

#include <X11/Xlib.h>

#include <chrono>

namespace e2e {
namespace {

bool failed = false;

int NoteError(::Display*, XErrorEvent*) {
  failed = true;
  return 0;
}

}  // namespace

WindowEnd::WindowEnd(const VirtualDisplay& display, const std::string& window_id)
    : x_(XOpenDisplay(display.Name().c_str())), window_(std::stoul(window_id)) {
  if (!x_) return;
  failed = false;
  const auto previous = XSetErrorHandler(NoteError);
  XSelectInput(x_, window_, StructureNotifyMask);
  // Xlib reports errors late, so this round trip brings in a BadWindow for a window already gone
  // while NoteError is still installed.
  XSync(x_, False);
  XSetErrorHandler(previous);
  ended_ = failed;
}

WindowEnd::~WindowEnd() {
  if (x_) XCloseDisplay(x_);
}

bool WindowEnd::EndSeen() {
  while (!ended_ && XPending(x_) > 0) {
    XEvent event;
    XNextEvent(x_, &event);
    ended_ = event.type == UnmapNotify || event.type == DestroyNotify;
  }
  return ended_;
}

bool WindowEnd::Wait(milliseconds timeout) {
  if (!x_) return false;
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + timeout;
  while (!EndSeen()) {
    // Rounded up, so 0.4 ms left polls for 1 ms instead of giving up early.
    const auto left = std::chrono::ceil<milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    pollfd readable{ConnectionNumber(x_), POLLIN, 0};
    poll(&readable, 1, static_cast<int>(left.count()));
  }
  return true;
}

}  // namespace e2e
