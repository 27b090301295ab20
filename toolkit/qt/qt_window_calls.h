// The window calls on X11: the host's window is an X window id of another
// program, its rectangle asked of the X server, and the preview's form is
// made its child through a foreign QWindow. The style and the close message
// apply to this program's own forms only.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include <QWindow>

#include "toolkit/qt/handles.h"
#include "toolkit/window_calls.h"

struct xcb_connection_t;

namespace tk::qt {

class QtWindowCalls final : public WindowCalls {
 public:
  // connection is Qt's connection to the X server, or nullptr off X11, where
  // no other program's window can be reached.
  QtWindowCalls(Handles& handles, xcb_connection_t* connection)
      : handles_(handles), connection_(connection) {}

  // The root window of the program's screen; 0 off X11.
  Hwnd GetDesktopWindow() override;
  bool GetWindowRect(Hwnd window, Rect& rect) override;
  std::int32_t GetWindowLongA(Hwnd window, int index) override;
  std::int32_t SetWindowLongA(Hwnd window, int index, std::int32_t value) override;
  Hwnd SetParent(Hwnd child, Hwnd parent) override;
  bool PostMessageA(Hwnd window, unsigned message, std::uintptr_t wparam,
                    std::intptr_t lparam) override;

 private:
  Handles& handles_;
  xcb_connection_t* connection_;
  std::map<Hwnd, std::int32_t> styles_;
  // The other programs' windows that forms were put into. They outlive the
  // forms: each holds its children's windows, which Qt would delete with it.
  std::vector<std::unique_ptr<QWindow>> hosts_;
};

}  // namespace tk::qt
