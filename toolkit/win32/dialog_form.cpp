#include "toolkit/win32/dialog_form.h"

#include <algorithm>

#include "toolkit/win32/handles.h"
#include "toolkit/win32/text.h"

namespace tk::win32 {
namespace {

// The close box comes with the system menu; without WS_THICKFRAME,
// WS_MINIMIZEBOX and WS_MAXIMIZEBOX the frame neither sizes nor has the
// other two buttons.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;

// The icon of the program's resources, at the sizes of the caption and of
// Alt+Tab; shared, so that nobody has to free them.
HICON ProgramIcon(int size_metric) {
  const int size = GetSystemMetrics(size_metric);
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON,
                                       size, size, LR_SHARED));
}

}  // namespace

Win32DialogForm::Win32DialogForm(const DialogFormDesign& design, TwipsPerPixel twips,
                                 PictureStore& pictures)
    : ContainerOf(twips, pictures),
      back_colour_(design.back_colour),
      image_(0, 0, design.back_colour) {
  const WindowPlace place{.width = TwipsToPixels(design.width, twips.x),
                          .height = TwipsToPixels(design.height, twips.y)};
  window_ = CreateOwnedWindow(0, ToAnsi(design.caption).c_str(), kStyle, place, nullptr, this);
  if (!window_) return;
  SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(ProgramIcon(SM_CXICON)));
  SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(ProgramIcon(SM_CXSMICON)));
  RECT client;
  GetClientRect(window_, &client);
  image_.Resize(client.right, client.bottom, back_colour_);
}

Win32DialogForm::~Win32DialogForm() {
  if (window_) DestroyWindow(window_);
}

Hwnd Win32DialogForm::WindowHandle() { return ToHandle(window_); }

void Win32DialogForm::Move(int left, int top) {
  if (!window_) return;
  SetWindowPos(window_, nullptr, TwipsToPixels(left, twips_.x), TwipsToPixels(top, twips_.y), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32DialogForm::Line(int x1, int y1, int x2, int y2, Colour colour) {
  HDC dc = image_.Dc();
  const HGDIOBJ before = SelectObject(dc, GetStockObject(DC_PEN));
  SetDCPenColor(dc, colour);
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
  SelectObject(dc, before);
  if (!window_) return;
  // A pen one pixel wide stays inside the two points' box.
  const RECT touched{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1,
                     std::max(y1, y2) + 1};
  InvalidateRect(window_, &touched, FALSE);
}

// The form is painted before it shows, so that it never shows without its
// drawing.
void Win32DialogForm::ShowModal() {
  if (!window_) return;
  shown_ = true;
  if (paint_) paint_();
  ShowWindow(window_, SW_SHOW);
  UpdateWindow(window_);
  MSG message;
  while (window_) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {
      // A quit is for the loop outside this one.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    if (got < 0) return;
    // Tab, Enter and Escape as in a dialog of Windows' own.
    if (IsDialogMessageW(window_, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void Win32DialogForm::Unload() {
  if (!window_ || unloading_) return;
  unloading_ = true;
  if (unload_) unload_();
  if (window_) DestroyWindow(window_);
}

bool Win32DialogForm::OnDialogKey(WORD command) {
  const std::function<void()>* handler = command == IDOK       ? &enter_
                                         : command == IDCANCEL ? &escape_
                                                               : nullptr;
  if (!handler || !*handler) return false;
  (*handler)();
  return true;
}

void Win32DialogForm::RequestClose() {
  if (close_request_) {
    close_request_();
  } else {
    Unload();
  }
}

void Win32DialogForm::PaintOwn(HDC dc) {
  BitBlt(dc, 0, 0, image_.Width(), image_.Height(), image_.Dc(), 0, 0, SRCCOPY);
}

void Win32DialogForm::Resized(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  if (client.right == image_.Width() && client.bottom == image_.Height()) return;
  image_.Resize(client.right, client.bottom, back_colour_);
  if (shown_ && paint_) paint_();
}

LRESULT Win32DialogForm::OnMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CLOSE: RequestClose(); return 0;
    case WM_SIZE: Resized(window); return 0;
    case WM_COMMAND:
      // IsDialogMessage's Enter and Escape come as the default (IDOK) and
      // cancel (IDCANCEL) buttons' commands.
      if (OnDialogKey(LOWORD(wparam))) return 0;
      break;
    case WM_NCDESTROY: window_ = nullptr; break;
    default:
      if (const auto handled = OnContainerMessage(window, message, wparam, lparam)) {
        return *handled;
      }
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace tk::win32
