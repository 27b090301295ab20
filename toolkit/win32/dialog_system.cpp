#include "toolkit/win32/dialog_system.h"

#include "toolkit/win32/handles.h"
#include "toolkit/win32/mouse_pointer.h"
#include "toolkit/win32/shell_calls.h"
#include "toolkit/win32/text.h"

namespace tk::win32 {
namespace {

RECT ToRect(const Rect& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

}  // namespace

DialogForm& Win32DialogSystem::CreateDialogForm(const DialogFormDesign& design) {
  forms_.push_back(std::make_unique<Win32DialogForm>(design, twips_, pictures_));
  return *forms_.back();
}

bool Win32DialogSystem::GetCursorPos(Point& point) {
  POINT cursor;
  if (!::GetCursorPos(&cursor)) return false;
  point = {cursor.x, cursor.y};
  return true;
}

Hwnd Win32DialogSystem::WindowFromPoint(Point point) {
  return ToHandle(::WindowFromPoint({point.x, point.y}));
}

bool Win32DialogSystem::GetWindowRect(Hwnd window, Rect& rect) {
  RECT outer;
  if (!::GetWindowRect(FromHandle<HWND>(window), &outer)) return false;
  rect = {outer.left, outer.top, outer.right, outer.bottom};
  return true;
}

bool Win32DialogSystem::DrawAnimatedRects(Hwnd window, int animation, const Rect& from,
                                          const Rect& to) {
  const RECT from_rect = ToRect(from);
  const RECT to_rect = ToRect(to);
  return ::DrawAnimatedRects(FromHandle<HWND>(window), animation, &from_rect, &to_rect) != FALSE;
}

std::optional<Text> Win32DialogSystem::GetOpenFileName(const OpenFileRequest& request) {
  return ChooseFile(request);
}

std::int64_t Win32DialogSystem::ShellExecute(Hwnd owner, const Text& operation, const Text& file,
                                             const Text& parameters, const Text& folder, int show) {
  return OpenWithShell(owner, operation, file, parameters, folder, show);
}

void Win32DialogSystem::SetMousePointer(MousePointer pointer) { SetApplicationPointer(pointer); }

int Win32DialogSystem::MessageBoxA(Hwnd owner, const Text& text, const Text& caption,
                                   unsigned type) {
  return ::MessageBoxA(FromHandle<HWND>(owner), ToAnsi(text).c_str(), ToAnsi(caption).c_str(),
                       type);
}

}  // namespace tk::win32
