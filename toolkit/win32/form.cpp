#include "toolkit/win32/form.h"

#include "toolkit/win32/handles.h"
#include "toolkit/win32/input.h"
#include "toolkit/win32/text.h"

namespace tk::win32 {
namespace {

// The labels are painted on the form, so the boxes are left out of its paint.
DWORD StyleOf(const FormDesign& design) {
  const DWORD frame = design.borderless ? WS_POPUP : WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
  return frame | WS_CLIPCHILDREN;
}

DWORD ExStyleOf(const FormDesign& design) {
  return design.in_taskbar ? WS_EX_APPWINDOW : WS_EX_TOOLWINDOW;
}

}  // namespace

Win32Form::Win32Form(const FormDesign& design, BoxRegistry& boxes, TwipsPerPixel twips)
    : boxes_(boxes), twips_(twips) {
  window_ = CreateOwnedWindow(ExStyleOf(design), ToAnsi(design.caption).c_str(), StyleOf(design),
                              {}, nullptr, this);
}

Win32Form::~Win32Form() {
  if (!window_) return;
  destroying_ = true;
  DestroyWindow(window_);
}

Hwnd Win32Form::WindowHandle() { return ToHandle(window_); }

void Win32Form::Move(double left, double top, double width, double height) {
  if (!window_) return;
  MoveWindow(window_, TwipsToPixels(left, twips_.x), TwipsToPixels(top, twips_.y),
             TwipsToPixels(width, twips_.x), TwipsToPixels(height, twips_.y), TRUE);
}

void Win32Form::SetBackColour(Colour colour) {
  back_colour_ = colour;
  if (window_) InvalidateRect(window_, nullptr, FALSE);
}

void Win32Form::SetWindowStateNormal() {
  // Restoring a window also shows it, which only Show may do.
  if (window_ && (IsIconic(window_) || IsZoomed(window_))) ShowWindow(window_, SW_RESTORE);
}

void Win32Form::Show() {
  if (window_) ShowWindow(window_, SW_SHOW);
}

void Win32Form::Unload() {
  if (!window_) return;
  if (query_unload_) query_unload_();
  for (const auto& timer : timers_) timer->SetEnabled(false);
  // A window destroyed from outside is already going.
  if (destroying_) return;
  destroying_ = true;
  // The boxes' windows go with it; the boxes keep their images.
  DestroyWindow(window_);
}

PictureBox& Win32Form::AddPictureBox(const PictureBoxDesign& design) {
  pictures_.push_back(std::make_unique<Win32PictureBox>(design, window_, boxes_));
  return *pictures_.back();
}

Label& Win32Form::AddLabel(const LabelDesign& design) {
  LabelCanvas& canvas = *this;
  labels_.push_back(std::make_unique<Win32Label>(design, canvas));
  return *labels_.back();
}

Timer& Win32Form::AddTimer(int interval_ms, std::function<void()> on_tick) {
  const UINT_PTR id = timers_.size() + 1;
  timers_.push_back(std::make_unique<Win32Timer>(window_, id, interval_ms, std::move(on_tick)));
  return *timers_.back();
}

StretchImage& Win32Form::AddStretchImage(const StretchImageDesign& design) {
  images_.push_back(std::make_unique<Win32StretchImage>(design, window_));
  return *images_.back();
}

void Win32Form::BeforeYield() {
  for (const auto& picture : pictures_) picture->ShowDrawing();
}

void Win32Form::PreviewKey(WPARAM virtual_key) { DeliverKey(handlers_, virtual_key); }

void Win32Form::RequestClose() {
  if (close_request_) {
    close_request_();
  } else {
    Unload();
  }
}

// Left to DefWindowProc, a close would destroy the window and leave the
// program running on without it; a session's end would kill it without its
// clean-up.
std::optional<LRESULT> Win32Form::OnEnding(UINT message, WPARAM wparam) {
  switch (message) {
    case WM_CLOSE: RequestClose(); return 0;
    case WM_QUERYENDSESSION: return TRUE;
    case WM_ENDSESSION:
      if (wparam) RequestClose();
      return 0;
    case WM_DESTROY:
      if (!destroying_) {
        destroying_ = true;
        RequestClose();
      }
      return 0;
    default: return std::nullopt;
  }
}

void Win32Form::Invalidate(const RECT& rect) {
  if (window_) InvalidateRect(window_, &rect, FALSE);
}

void Win32Form::Paint(HWND window) {
  PaintWindow(window, [this](HDC dc, const RECT& dirty) {
    SetDCBrushColor(dc, back_colour_);
    FillRect(dc, &dirty, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    for (const auto& label : labels_) label->Paint(dc);
  });
}

LRESULT Win32Form::OnMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT: Paint(window); return 0;
    case WM_ERASEBKGND: return 1;  // the paint fills the back colour itself
    case WM_TIMER:
      if (wparam >= 1 && wparam <= timers_.size()) timers_[wparam - 1]->Tick();
      return 0;
    case WM_NCDESTROY: window_ = nullptr; break;
    default:
      if (const auto handled = OnEnding(message, wparam)) return *handled;
      if (const auto handled = DeliverMouse(handlers_, message, wparam, lparam)) return *handled;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace tk::win32
