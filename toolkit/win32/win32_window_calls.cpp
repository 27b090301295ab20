#include "toolkit/win32/win32_window_calls.h"

#include "toolkit/win32/handles.h"

namespace tk::win32 {

Hwnd Win32WindowCalls::GetDesktopWindow() { return ToHandle(::GetDesktopWindow()); }

bool Win32WindowCalls::GetWindowRect(Hwnd window, Rect& rect) {
  if (FromHandle<HWND>(window) == ::GetDesktopWindow()) {
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    rect = {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
            top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    return true;
  }
  RECT got;
  if (!::GetWindowRect(FromHandle<HWND>(window), &got)) return false;
  rect = {got.left, got.top, got.right, got.bottom};
  return true;
}

std::int32_t Win32WindowCalls::GetWindowLongA(Hwnd window, int index) {
  return ::GetWindowLongA(FromHandle<HWND>(window), index);
}

std::int32_t Win32WindowCalls::SetWindowLongA(Hwnd window, int index, std::int32_t value) {
  return ::SetWindowLongA(FromHandle<HWND>(window), index, value);
}

Hwnd Win32WindowCalls::SetParent(Hwnd child, Hwnd parent) {
  return ToHandle(::SetParent(FromHandle<HWND>(child), FromHandle<HWND>(parent)));
}

bool Win32WindowCalls::PostMessageA(Hwnd window, unsigned message, std::uintptr_t wparam,
                                    std::intptr_t lparam) {
  return ::PostMessageA(FromHandle<HWND>(window), message, wparam, lparam) != 0;
}

}  // namespace tk::win32
