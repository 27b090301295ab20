#include "toolkit/win32/input.h"

#include <windowsx.h>

namespace tk::win32 {
namespace {

bool Held(int virtual_key) { return GetKeyState(virtual_key) < 0; }

// The side buttons press like any other but have no number among the form
// events' buttons; the Qt backend reports them as 0 too.
std::optional<int> ButtonOf(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN: return kLeftButton;
    case WM_RBUTTONDOWN: return kRightButton;
    case WM_MBUTTONDOWN: return kMiddleButton;
    case WM_XBUTTONDOWN: return 0;
    default: return std::nullopt;
  }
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

std::optional<LRESULT> DeliverMouse(const InputHandlers& handlers, UINT message, WPARAM wparam,
                                    LPARAM lparam) {
  if (message == WM_MOUSEMOVE) {
    if (handlers.mouse_move) handlers.mouse_move(EventAt(lparam, ButtonsHeld(wparam)));
    return 0;
  }
  const std::optional<int> button = ButtonOf(message);
  if (!button) return std::nullopt;
  if (handlers.mouse_down) handlers.mouse_down(EventAt(lparam, *button));
  // Windows asks TRUE of a window that handles a side button.
  return message == WM_XBUTTONDOWN ? TRUE : 0;
}

}  // namespace tk::win32
