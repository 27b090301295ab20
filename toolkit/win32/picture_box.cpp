#include "toolkit/win32/picture_box.h"

#include <algorithm>

#include "toolkit/numeric.h"
#include "toolkit/win32/handles.h"
#include "toolkit/win32/input.h"
#include "toolkit/win32/pictures.h"

namespace tk::win32 {
namespace {

int ToPixel(double position) { return static_cast<int>(num::RoundHalfEven(position)); }

}  // namespace

Win32PictureBox::Win32PictureBox(const PictureBoxDesign& design, HWND form, BoxRegistry& registry)
    : surface_(design.width, design.height, design.back_colour),
      registry_(registry),
      back_colour_(design.back_colour),
      auto_redraw_(design.auto_redraw) {
  if (!design.picture.empty()) LoadPicture(design.picture, surface_, back_colour_);
  if (design.visible && form) {
    window_ =
        CreateOwnedWindow(0, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                          {.width = surface_.Width(), .height = surface_.Height()}, form, this);
  }
  registry_.Add(surface_.Dc(), this);
}

Win32PictureBox::~Win32PictureBox() {
  registry_.Remove(surface_.Dc());
  if (window_) DestroyWindow(window_);
}

Hdc Win32PictureBox::DeviceContext() { return ToHandle(surface_.Dc()); }

Hwnd Win32PictureBox::WindowHandle() { return ToHandle(window_); }

void Win32PictureBox::Resize(int width, int height) {
  surface_.Resize(width, height, back_colour_);
  Changed({0, 0, surface_.Width(), surface_.Height()});
  if (!window_) return;
  SetWindowPos(window_, nullptr, 0, 0, surface_.Width(), surface_.Height(),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32PictureBox::Move(double left, double top) {
  if (!window_) return;
  SetWindowPos(window_, nullptr, ToPixel(left), ToPixel(top), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32PictureBox::SetBackColour(Colour colour) {
  // As in the toolkit the saver was made on, a new back colour clears the box.
  back_colour_ = colour;
  surface_.Fill(colour);
  Drew({0, 0, surface_.Width(), surface_.Height()});
}

void Win32PictureBox::FillBox(int x1, int y1, int x2, int y2, Colour colour) {
  // Both corners are inside the box; the device context clips the rest.
  const RECT rect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1};
  surface_.Fill(rect, colour);
  Drew(rect);
}

void Win32PictureBox::SetPixel(int x, int y, Colour colour) {
  SetPixelV(surface_.Dc(), x, y, colour);
  Drew({x, y, x + 1, y + 1});
}

void Win32PictureBox::Drew(const RECT& rect) {
  Changed(rect);
  dirty_ = dirty_ || !auto_redraw_;
}

void Win32PictureBox::Changed(const RECT& rect) {
  const RECT image{0, 0, surface_.Width(), surface_.Height()};
  RECT inside;
  if (IntersectRect(&inside, &rect, &image)) UnionRect(&changed_, &changed_, &inside);
}

void Win32PictureBox::InvalidateChanged() {
  if (window_ && !IsRectEmpty(&changed_)) InvalidateRect(window_, &changed_, FALSE);
  changed_ = {};
  dirty_ = false;
}

void Win32PictureBox::Refresh() {
  InvalidateChanged();
  if (window_) UpdateWindow(window_);
}

void Win32PictureBox::ShowDrawing() {
  // Invalidating at each drawing call would cost more than the thousands of
  // blits of a data-display frame; the yield paints them all at once.
  if (dirty_) InvalidateChanged();
}

void Win32PictureBox::Paint(HWND window) {
  PaintWindow(window, [this](HDC dc, const RECT& r) {
    BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, surface_.Dc(), r.left, r.top,
           SRCCOPY);
  });
}

LRESULT Win32PictureBox::OnMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT: Paint(window); return 0;
    case WM_ERASEBKGND: return 1;  // the image covers the window
    case WM_NCDESTROY: window_ = nullptr; break;
    default:
      if (const auto handled = DeliverMouse(handlers_, message, wparam, lparam)) return *handled;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace tk::win32
