// The Windows window calls a program makes to live inside another program's
// window (the host's preview pane), with Windows' meaning. Handles of the
// host's windows come from outside: on Windows an HWND, on X11 a window id.
#pragma once

#include <cstdint>

#include "toolkit/types.h"

namespace tk {

// GetWindowLongA's index of the style, the child style bit, and the close
// message, with their Windows values.
constexpr int kGwlStyle = -16;
constexpr std::int32_t kWsChild = 0x40000000;
constexpr unsigned kWmClose = 0x0010;

// Named after the ANSI calls the program makes, which are functions of their
// own on Windows rather than the macros GetWindowLong and PostMessage.
class WindowCalls {
 public:
  virtual ~WindowCalls() = default;
  // The window of the whole screen, behind every other (the root window on
  // X11). Its rectangle is all of the screen.
  virtual Hwnd GetDesktopWindow() = 0;
  // False, with the rectangle left as it was, when no such window exists.
  virtual bool GetWindowRect(Hwnd window, Rect& rect) = 0;
  // 0 when the window is not there.
  virtual std::int32_t GetWindowLongA(Hwnd window, int index) = 0;
  // Returns the value it replaced, or 0 when it fails.
  virtual std::int32_t SetWindowLongA(Hwnd window, int index, std::int32_t value) = 0;
  // Returns the previous parent (the desktop for a top-level window), or 0
  // when it fails.
  virtual Hwnd SetParent(Hwnd child, Hwnd parent) = 0;
  // Queues the message for the window; false when it is not there.
  virtual bool PostMessageA(Hwnd window, unsigned message, std::uintptr_t wparam,
                            std::intptr_t lparam) = 0;
};

}  // namespace tk
