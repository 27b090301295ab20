#include "toolkit/win32/windowless_layer.h"

#include "toolkit/win32/input.h"
#include "toolkit/win32/mouse_pointer.h"

namespace tk::win32 {
namespace {

constexpr WPARAM kAnyButton = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_XBUTTON1 | MK_XBUTTON2;

bool HasAny(const ControlHandlers& handlers) {
  return handlers.mouse_down || handlers.mouse_move || handlers.mouse_up || handlers.click;
}

void Call(const std::function<void(const MouseEvent&)>& handler, MouseEvent event, POINT origin) {
  if (!handler) return;
  event.x -= static_cast<float>(origin.x);
  event.y -= static_cast<float>(origin.y);
  handler(event);
}

}  // namespace

void WindowlessLayer::Paint(HDC dc) const {
  for (const auto& control : controls_) control->Paint(dc);
}

const Windowless* WindowlessLayer::TopAt(POINT point) const {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    const RECT bounds = (*it)->Bounds();
    if ((*it)->TakesMouse() && PtInRect(&bounds, point)) return it->get();
  }
  return nullptr;
}

std::optional<LRESULT> WindowlessLayer::OnSetCursor(HWND window, LPARAM lparam) const {
  if (ShowApplicationPointer()) return TRUE;
  if (LOWORD(lparam) != HTCLIENT) return std::nullopt;
  POINT point;
  GetCursorPos(&point);
  ScreenToClient(window, &point);
  const Windowless* top = TopAt(point);
  if (!top || !top->ShowsHand()) return std::nullopt;
  SetCursor(LoadCursorW(nullptr, IDC_HAND));
  return TRUE;
}

// A control that takes the mouse but has no handler lets it through to the
// window: a caption on a control surface is part of the control's face.
WindowlessLayer::Target WindowlessLayer::TargetAt(POINT point, const ControlHandlers& own) const {
  const Windowless* top = TopAt(point);
  if (!top || !HasAny(top->Handlers())) return {&own, {}};
  const RECT bounds = top->Bounds();
  return {&top->Handlers(), {bounds.left, bounds.top}};
}

std::optional<LRESULT> WindowlessLayer::OnMouse(HWND window, UINT message, WPARAM wparam,
                                                LPARAM lparam, const ControlHandlers& own) {
  if (message == WM_CAPTURECHANGED) {
    captured_.reset();
    return std::nullopt;
  }
  const std::optional<MouseMessage> mouse = ReadMouse(message, wparam, lparam);
  if (!mouse) return std::nullopt;
  const POINT point{static_cast<LONG>(mouse->event.x), static_cast<LONG>(mouse->event.y)};
  const Target under = TargetAt(point, own);
  const Target target = captured_.value_or(under);
  switch (mouse->action) {
    case MouseAction::kDown:
      if (!captured_) {
        SetCapture(window);
        captured_ = target;
      }
      Call(target.handlers->mouse_down, mouse->event, target.origin);
      break;
    case MouseAction::kMove: Call(target.handlers->mouse_move, mouse->event, target.origin); break;
    case MouseAction::kUp:
      // The capture ends first: a handler may take the window away.
      if ((wparam & kAnyButton) == 0 && captured_) {
        captured_.reset();
        ReleaseCapture();
      }
      Call(target.handlers->mouse_up, mouse->event, target.origin);
      if (mouse->event.button == kLeftButton && under == target && target.handlers->click) {
        target.handlers->click();
      }
      break;
  }
  return MouseHandled(message);
}

}  // namespace tk::win32
