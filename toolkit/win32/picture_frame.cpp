#include "toolkit/win32/picture_frame.h"

#include "toolkit/win32/handles.h"

namespace tk::win32 {
namespace {

constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
// The single border of a picture box in the toolkit the dialog was made on:
// two pixels, sunken. Tab goes on into the controls on it.
constexpr DWORD kExStyle = WS_EX_CLIENTEDGE | WS_EX_CONTROLPARENT;

}  // namespace

Win32PictureFrame::Win32PictureFrame(const Container::FrameDesign& design, HWND container,
                                     TwipsPerPixel twips, PictureStore& pictures)
    : ContainerOf(twips, pictures), picture_(pictures.Get(design.picture)) {
  const RECT place = PlaceToPixels(design.place, twips);
  RECT outer{0, 0, picture_->Width(), picture_->Height()};
  AdjustWindowRectEx(&outer, kStyle, FALSE, kExStyle);
  window_ = CreateOwnedWindow(
      kExStyle, nullptr, kStyle,
      {place.left, place.top, outer.right - outer.left, outer.bottom - outer.top}, container, this);
}

Win32PictureFrame::~Win32PictureFrame() {
  if (window_) DestroyWindow(window_);
}

Hwnd Win32PictureFrame::WindowHandle() { return ToHandle(window_); }

void Win32PictureFrame::PaintOwn(HDC dc) {
  BitBlt(dc, 0, 0, picture_->Width(), picture_->Height(), picture_->Dc(), 0, 0, SRCCOPY);
}

LRESULT Win32PictureFrame::OnMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCDESTROY) window_ = nullptr;
  if (const auto handled = OnContainerMessage(window, message, wparam, lparam)) return *handled;
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace tk::win32
