#include "toolkit/win32/control_surface.h"

#include <vector>

#include "toolkit/win32/handles.h"
#include "toolkit/win32/text_label.h"

namespace tk::win32 {
namespace {

// The back colour of a user-made control the dialog never changes.
Colour BackColour() { return GetSysColor(COLOR_BTNFACE); }

TRIVERTEX ToTriVertex(const TriVertex& vertex) {
  return {static_cast<LONG>(vertex.x),
          static_cast<LONG>(vertex.y),
          vertex.red,
          vertex.green,
          vertex.blue,
          vertex.alpha};
}

// WM_KEYDOWN's flag for a key that was already down.
bool IsRepeat(LPARAM lparam) { return (lparam & (LPARAM{1} << 30)) != 0; }

}  // namespace

Win32ControlSurface::Win32ControlSurface(const Place& place, HWND container, Backdrop& backdrop,
                                         TwipsPerPixel twips, PictureStore& pictures)
    : place_(place),
      twips_(twips),
      pictures_(pictures),
      image_(0, 0, BackColour()),
      backdrop_(backdrop) {
  const RECT bounds = PlaceToPixels(place, twips);
  image_.Resize(bounds.right - bounds.left, bounds.bottom - bounds.top, BackColour());
  window_ = CreateOwnedWindow(0, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP,
                              {bounds.left, bounds.top, image_.Width(), image_.Height()}, container,
                              this);
}

Win32ControlSurface::~Win32ControlSurface() {
  if (window_) DestroyWindow(window_);
}

Hwnd Win32ControlSurface::WindowHandle() { return ToHandle(window_); }

void Win32ControlSurface::SetOpaque(bool opaque) { opaque_ = opaque; }

void Win32ControlSurface::SetTabStop(bool stops) {
  if (!window_) return;
  const LONG_PTR style = GetWindowLongPtrW(window_, GWL_STYLE);
  SetWindowLongPtrW(window_, GWL_STYLE, stops ? style | WS_TABSTOP : style & ~LONG_PTR{WS_TABSTOP});
}

void Win32ControlSurface::Clear() {
  if (opaque_ || !window_) {
    image_.Fill(BackColour());
    return;
  }
  RECT area;
  GetWindowRect(window_, &area);
  MapWindowPoints(nullptr, GetParent(window_), reinterpret_cast<POINT*>(&area), 2);
  backdrop_.PaintBehind(image_.Dc(), area);
}

bool Win32ControlSurface::GradientFill(const TriVertex* vertices, int vertex_count,
                                       const GradientRect* rects, int rect_count, unsigned mode) {
  if (vertex_count <= 0 || rect_count <= 0) return false;
  std::vector<TRIVERTEX> points;
  for (int i = 0; i < vertex_count; ++i) points.push_back(ToTriVertex(vertices[i]));
  std::vector<GRADIENT_RECT> areas;
  for (int i = 0; i < rect_count; ++i) areas.push_back({rects[i].upper_left, rects[i].lower_right});
  return ::GradientFill(image_.Dc(), points.data(), static_cast<ULONG>(points.size()), areas.data(),
                        static_cast<ULONG>(areas.size()), mode) != FALSE;
}

RECT Win32ControlSurface::EdgesToPixels(int x, int y, int width, int height) const {
  return {TwipsToPixels(x, twips_.x), TwipsToPixels(y, twips_.y),
          TwipsToPixels(x + width, twips_.x), TwipsToPixels(y + height, twips_.y)};
}

void Win32ControlSurface::PaintPicture(const std::string& picture, int x, int y, int width,
                                       int height, int source_x, int source_y, int source_width,
                                       int source_height) {
  const SharedPicture source = pictures_.Get(picture);
  const RECT to = EdgesToPixels(x, y, width, height);
  const RECT from = EdgesToPixels(source_x, source_y, source_width, source_height);
  SetStretchBltMode(image_.Dc(), COLORONCOLOR);
  StretchBlt(image_.Dc(), to.left, to.top, to.right - to.left, to.bottom - to.top, source->Dc(),
             from.left, from.top, from.right - from.left, from.bottom - from.top, SRCCOPY);
}

void Win32ControlSurface::Refresh() {
  if (!window_) return;
  InvalidateRect(window_, nullptr, FALSE);
  UpdateWindow(window_);
}

TextLabel& Win32ControlSurface::AddTextLabel(const TextLabelDesign& design) {
  LabelCanvas& canvas = *this;
  return labels_.Add(std::make_unique<Win32TextLabel>(design, twips_, canvas));
}

Timer& Win32ControlSurface::AddTimer(int interval_ms, std::function<void()> on_tick) {
  const UINT_PTR id = timers_.size() + 1;
  timers_.push_back(std::make_unique<Win32Timer>(window_, id, interval_ms, std::move(on_tick)));
  return *timers_.back();
}

void Win32ControlSurface::Invalidate(const RECT& rect) {
  if (window_) InvalidateRect(window_, &rect, FALSE);
}

void Win32ControlSurface::Paint(HWND window) {
  PaintWindow(window, [this](HDC dc, const RECT&) {
    BitBlt(dc, 0, 0, image_.Width(), image_.Height(), image_.Dc(), 0, 0, SRCCOPY);
    labels_.Paint(dc);
  });
}

// Also sent while the window is made, at the size the image already has.
void Win32ControlSurface::Resized(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  if (client.right == image_.Width() && client.bottom == image_.Height()) return;
  image_.Resize(client.right, client.bottom, BackColour());
  if (handlers_.resize) handlers_.resize();
}

LRESULT Win32ControlSurface::OnMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT: Paint(window); return 0;
    case WM_ERASEBKGND: return 1;  // the image covers the window
    case WM_SIZE: Resized(window); return 0;
    case WM_TIMER:
      if (wparam >= 1 && wparam <= timers_.size()) timers_[wparam - 1]->Tick();
      return 0;
    case WM_SETFOCUS:
      if (handlers_.got_focus) handlers_.got_focus();
      return 0;
    case WM_KILLFOCUS:
      if (handlers_.lost_focus) handlers_.lost_focus();
      return 0;
    case WM_KEYDOWN:
      if (wparam == VK_SPACE && !IsRepeat(lparam) && handlers_.space_down) handlers_.space_down();
      return 0;
    case WM_KEYUP:
      if (wparam == VK_SPACE && handlers_.space_up) handlers_.space_up();
      return 0;
    case WM_SETCURSOR:
      if (const auto handled = labels_.OnSetCursor(window, lparam)) return *handled;
      break;
    case WM_NCDESTROY: window_ = nullptr; break;
    case WM_LBUTTONDOWN:
      // The focus comes before the press, as a click on a control gives it.
      SetFocus(window);
      [[fallthrough]];
    default:
      if (const auto handled = labels_.OnMouse(window, message, wparam, lparam, handlers_)) {
        return *handled;
      }
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace tk::win32
