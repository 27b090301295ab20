#include "toolkit/win32/stretch_image.h"

#include "toolkit/numeric.h"
#include "toolkit/win32/pictures.h"

namespace tk::win32 {
namespace {

int ToPixels(double pixels) { return static_cast<int>(num::RoundHalfEven(pixels)); }

}  // namespace

Win32StretchImage::Win32StretchImage(const StretchImageDesign& design, HWND form) {
  LoadPicture(design.picture, picture_, Rgb(0, 0, 0));
  if (!form) return;
  window_ = CreateOwnedWindow(0, "", WS_CHILD | WS_VISIBLE,
                              {0, 0, picture_.Width(), picture_.Height()}, form, this);
}

Win32StretchImage::~Win32StretchImage() {
  if (window_) DestroyWindow(window_);
}

void Win32StretchImage::Move(double left, double top, double width, double height) {
  if (window_) {
    MoveWindow(window_, ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height), TRUE);
  }
}

void Win32StretchImage::Paint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT area;
  GetClientRect(window, &area);
  SetStretchBltMode(dc, COLORONCOLOR);
  StretchBlt(dc, 0, 0, area.right, area.bottom, picture_.Dc(), 0, 0, picture_.Width(),
             picture_.Height(), SRCCOPY);
  EndPaint(window, &paint);
}

LRESULT Win32StretchImage::OnMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT: Paint(window); return 0;
    case WM_ERASEBKGND: return 1;  // the picture covers the window
    case WM_NCDESTROY: window_ = nullptr; break;
    default: break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace tk::win32
