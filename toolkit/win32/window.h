// The backend's one window class. Each window has an owner, the form or
// picture box it belongs to, which gets all its messages; WM_NCDESTROY is the
// last, after which the window is gone.
#pragma once

#include <functional>

#include "toolkit/win32/win32_api.h"

namespace tk::win32 {

class WindowOwner {
 public:
  // Unhandled messages go to DefWindowProcW.
  virtual LRESULT OnMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) = 0;

 protected:
  ~WindowOwner() = default;
};

struct WindowPlace {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The title is in the ANSI code page (CreateWindowExA), so that FindWindowA
// finds the window by the same text whatever the code page makes of it.
// Returns nullptr when the window cannot be made.
HWND CreateOwnedWindow(DWORD ex_style, const char* title, DWORD style, WindowPlace place,
                       HWND parent, WindowOwner* owner);

// WM_PAINT: draws the part of the window to be painted, between BeginPaint
// and EndPaint.
void PaintWindow(HWND window, const std::function<void(HDC dc, const RECT& dirty)>& draw);

}  // namespace tk::win32
