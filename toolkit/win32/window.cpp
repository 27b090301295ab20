#include "toolkit/win32/window.h"

namespace tk::win32 {
namespace {

constexpr wchar_t kClassName[] = L"OrvellaWindow";

WindowOwner* OwnerOf(HWND window) {
  return reinterpret_cast<WindowOwner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  WindowOwner* owner = OwnerOf(window);
  // A few messages come before WM_NCCREATE.
  if (!owner) return DefWindowProcW(window, message, wparam, lparam);
  if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  return owner->OnMessage(window, message, wparam, lparam);
}

ATOM ClassAtom() {
  static const ATOM atom = [] {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = WindowProcedure;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.lpszClassName = kClassName;
    return RegisterClassExW(&window_class);
  }();
  return atom;
}

}  // namespace

HWND CreateOwnedWindow(DWORD ex_style, const char* title, DWORD style, WindowPlace place,
                       HWND parent, WindowOwner* owner) {
  // The class is a Unicode one, so the window is too; only the title goes
  // through the ANSI code page.
  const auto class_atom = reinterpret_cast<LPCSTR>(static_cast<ULONG_PTR>(ClassAtom()));
  return CreateWindowExA(ex_style, class_atom, title, style, place.x, place.y, place.width,
                         place.height, parent, nullptr, GetModuleHandleW(nullptr), owner);
}

void PaintWindow(HWND window, const std::function<void(HDC dc, const RECT& dirty)>& draw) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  draw(dc, paint.rcPaint);
  EndPaint(window, &paint);
}

}  // namespace tk::win32
