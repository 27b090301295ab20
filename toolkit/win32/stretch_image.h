// An image control: a child window of its form that shows a built-in picture
// stretched to its own size (StretchBlt) and leaves its input to Windows'
// default handling, which does nothing with it.
#pragma once

#include "toolkit/toolkit.h"
#include "toolkit/win32/surface.h"
#include "toolkit/win32/window.h"

namespace tk::win32 {

class Win32StretchImage final : public StretchImage, private WindowOwner {
 public:
  Win32StretchImage(const StretchImageDesign& design, HWND form);
  ~Win32StretchImage();
  Win32StretchImage(const Win32StretchImage&) = delete;
  Win32StretchImage& operator=(const Win32StretchImage&) = delete;

  void Move(double left, double top, double width, double height) override;

 private:
  LRESULT OnMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
  void Paint(HWND window);

  Surface picture_{0, 0, 0};
  HWND window_ = nullptr;
};

}  // namespace tk::win32
