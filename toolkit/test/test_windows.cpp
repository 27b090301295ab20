#include "toolkit/test/test_windows.h"

#include "toolkit/test/recorded_args.h"

namespace tk::test {

void TestWindows::ResizeHost(Hwnd handle, const Rect& rect) {
  if (hosts_.contains(handle)) hosts_[handle] = rect;
}

Hwnd TestWindows::ParentOf(Hwnd child) const {
  const auto parent = parents_.find(child);
  return parent == parents_.end() ? 0 : parent->second;
}

Hwnd TestWindows::GetDesktopWindow() {
  log_.Add(Op::kGetDesktopWindow);
  return kDesktopWindow;
}

bool TestWindows::GetWindowRect(Hwnd window, Rect& rect) {
  log_.Add(GetWindowRectArgs{double(window)});
  const auto host = hosts_.find(window);
  if (host == hosts_.end()) return false;
  rect = host->second;
  return true;
}

std::int32_t TestWindows::GetWindowLongA(Hwnd window, int index) {
  log_.Add(GetWindowLongArgs{double(window), double(index)});
  const auto style = styles_.find(window);
  return index == kGwlStyle && style != styles_.end() ? style->second : 0;
}

std::int32_t TestWindows::SetWindowLongA(Hwnd window, int index, std::int32_t value) {
  log_.Add(SetWindowLongArgs{double(window), double(index), double(value)});
  const auto style = styles_.find(window);
  if (index != kGwlStyle || style == styles_.end()) return 0;
  const std::int32_t previous = style->second;
  style->second = value;
  return previous;
}

Hwnd TestWindows::SetParent(Hwnd child, Hwnd parent) {
  log_.Add(SetParentArgs{double(child), double(parent)});
  if (!styles_.contains(child) || !hosts_.contains(parent)) return 0;
  const Hwnd previous = ParentOf(child);
  parents_[child] = parent;
  return previous ? previous : kDesktopWindow;
}

bool TestWindows::PostMessageA(Hwnd window, unsigned message, std::uintptr_t wparam,
                               std::intptr_t lparam) {
  log_.Add(PostMessageArgs{double(window), double(message), double(wparam), double(lparam)});
  return styles_.contains(window) || hosts_.contains(window);
}

}  // namespace tk::test
