// An image control: a child window of its form that shows a built-in picture
// stretched to its own size (StretchBlt) and leaves its input to Windows'
// default handling, which does nothing with it.
#pragma once

#include "toolkit/toolkit.h"
#include "toolkit/win32/surface.h"
#include "toolkit/win32/window.h"

namespace tk::win32 {

class Win32Image final : public Image, private WindowOwner {
 public:
  Win32Image(const ImageDesign& design, HWND form);
  ~Win32Image();
  Win32Image(const Win32Image&) = delete;
  Win32Image& operator=(const Win32Image&) = delete;

  void Move(double left, double top, double width, double height) override;

 private:
  LRESULT OnMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
  void Paint(HWND window);

  Surface picture_{0, 0, 0};
  HWND window_ = nullptr;
};

}  // namespace tk::win32
