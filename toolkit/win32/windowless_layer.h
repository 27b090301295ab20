// The windowless controls of one container window: it paints them over its
// own picture and hands them its mouse input, the topmost control under the
// pointer first. A button pressed over a control keeps the mouse there until
// the last button is up, as the toolkit the dialog was made on captures it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "toolkit/win32/windowless.h"

namespace tk::win32 {

class WindowlessLayer {
 public:
  template <typename Control>
  Control& Add(std::unique_ptr<Control> control) {
    Control& added = *control;
    controls_.push_back(std::move(control));
    return added;
  }

  void Paint(HDC dc) const;
  // WM_SETCURSOR: the application's pointer, else the pointer of the control
  // under the cursor; nothing when the window's own is to show.
  std::optional<LRESULT> OnSetCursor(HWND window, LPARAM lparam) const;
  // Mouse input goes to the control under the pointer, or to `own`, the
  // window's own handlers (empty for a window without any). Positions are
  // given in pixels of whichever gets them.
  std::optional<LRESULT> OnMouse(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                 const ControlHandlers& own);

 private:
  struct Target {
    const ControlHandlers* handlers = nullptr;
    POINT origin{};
    bool operator==(const Target& other) const { return handlers == other.handlers; }
  };
  Target TargetAt(POINT point, const ControlHandlers& own) const;
  const Windowless* TopAt(POINT point) const;

  std::vector<std::unique_ptr<Windowless>> controls_;
  std::optional<Target> captured_;
};

}  // namespace tk::win32
