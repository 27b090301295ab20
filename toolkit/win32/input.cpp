#include "toolkit/win32/input.h"

#include <windowsx.h>

namespace tk::win32 {
namespace {

bool Held(int virtual_key) { return GetKeyState(virtual_key) < 0; }

// The side buttons press like any other but have no number among the form
// events' buttons; the Qt backend reports them as 0 too.
std::optional<int> ButtonOf(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: return kLeftButton;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: return kRightButton;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: return kMiddleButton;
    case WM_XBUTTONDOWN:
    case WM_XBUTTONUP: return 0;
    default: return std::nullopt;
  }
}

bool IsButtonUp(UINT message) {
  return message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP ||
         message == WM_XBUTTONUP;
}

// The buttons held during a movement, from its MK_ flags.
int ButtonsHeld(WPARAM flags) {
  int mask = 0;
  if (flags & MK_LBUTTON) mask |= kLeftButton;
  if (flags & MK_RBUTTON) mask |= kRightButton;
  if (flags & MK_MBUTTON) mask |= kMiddleButton;
  return mask;
}

MouseEvent EventAt(LPARAM lparam, int button) {
  return {.button = button,
          .shift = ShiftState(),
          .x = static_cast<float>(GET_X_LPARAM(lparam)),
          .y = static_cast<float>(GET_Y_LPARAM(lparam))};
}

}  // namespace

int ShiftState() {
  int mask = 0;
  if (Held(VK_SHIFT)) mask |= 1;
  if (Held(VK_CONTROL)) mask |= 2;
  if (Held(VK_MENU)) mask |= 4;
  return mask;
}

// Alt and F10 come as system keys; they are keys all the same.
bool IsKeyDown(UINT message) { return message == WM_KEYDOWN || message == WM_SYSKEYDOWN; }

void DeliverKey(const InputHandlers& handlers, WPARAM virtual_key) {
  if (handlers.key_down) handlers.key_down(static_cast<int>(virtual_key), ShiftState());
}

std::optional<MouseMessage> ReadMouse(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_MOUSEMOVE) {
    return MouseMessage{MouseAction::kMove, EventAt(lparam, ButtonsHeld(wparam))};
  }
  const std::optional<int> button = ButtonOf(message);
  if (!button) return std::nullopt;
  const MouseAction action = IsButtonUp(message) ? MouseAction::kUp : MouseAction::kDown;
  return MouseMessage{action, EventAt(lparam, *button)};
}

LRESULT MouseHandled(UINT message) {
  return message == WM_XBUTTONDOWN || message == WM_XBUTTONUP ? TRUE : 0;
}

// A release is left to Windows, as the saver's forms have no handler for it.
std::optional<LRESULT> DeliverMouse(const InputHandlers& handlers, UINT message, WPARAM wparam,
                                    LPARAM lparam) {
  const std::optional<MouseMessage> mouse = ReadMouse(message, wparam, lparam);
  if (!mouse || mouse->action == MouseAction::kUp) return std::nullopt;
  const auto& handler =
      mouse->action == MouseAction::kMove ? handlers.mouse_move : handlers.mouse_down;
  if (handler) handler(mouse->event);
  return MouseHandled(message);
}

}  // namespace tk::win32
