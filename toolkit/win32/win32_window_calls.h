// The window calls on Win32: each is the Windows call of the same name.
#pragma once

#include "toolkit/window_calls.h"

namespace tk::win32 {

class Win32WindowCalls final : public WindowCalls {
 public:
  Hwnd GetDesktopWindow() override;
  // The desktop window's rectangle is the whole virtual screen, every monitor,
  // where Windows gives the primary monitor's alone.
  bool GetWindowRect(Hwnd window, Rect& rect) override;
  std::int32_t GetWindowLongA(Hwnd window, int index) override;
  std::int32_t SetWindowLongA(Hwnd window, int index, std::int32_t value) override;
  Hwnd SetParent(Hwnd child, Hwnd parent) override;
  bool PostMessageA(Hwnd window, unsigned message, std::uintptr_t wparam,
                    std::intptr_t lparam) override;
};

}  // namespace tk::win32
