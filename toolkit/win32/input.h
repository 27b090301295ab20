// Windows' keyboard and mouse messages in the terms the saver's handlers take:
// the shift mask and button numbers of the original toolkit, and positions in
// pixels of the window that got the message.
#pragma once

#include <optional>

#include "toolkit/toolkit.h"
#include "toolkit/win32/win32_api.h"

namespace tk::win32 {

// Shift 1, Ctrl 2, Alt 4, as the keyboard stood at the current message.
int ShiftState();

bool IsKeyDown(UINT message);
// Calls the handler for a key going down; the key code is the virtual key.
void DeliverKey(const InputHandlers& handlers, WPARAM virtual_key);

enum class MouseAction { kDown, kMove, kUp };
struct MouseMessage {
  MouseAction action;
  MouseEvent event;  // a press's or release's button, a movement's held buttons
};
// What a mouse message in the client area says; nothing for any other message.
std::optional<MouseMessage> ReadMouse(UINT message, WPARAM wparam, LPARAM lparam);
// What a window procedure returns for a mouse message it handled: Windows
// asks TRUE of a window that handles a side button.
LRESULT MouseHandled(UINT message);

// Calls the handler a button press or a movement goes to, and gives what the
// window procedure returns for it; nothing for any other message.
std::optional<LRESULT> DeliverMouse(const InputHandlers& handlers, UINT message, WPARAM wparam,
                                    LPARAM lparam);

}  // namespace tk::win32
