// Destroys the saver's window from outside: makes the window titled
// Orvella_Main a child of a window of this program's own, as a host does with
// a preview, and destroys that window, which takes its children with it.
// Exit code 0 once the parent is gone, 1 without such a window.
#include <windows.h>

#include <cstdio>

int main() {
  HWND saver = FindWindowA(nullptr, "Orvella_Main");
  if (!saver) {
    std::puts("no window titled Orvella_Main");
    return 1;
  }
  HWND parent = CreateWindowExW(0, L"STATIC", L"parent", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  if (!parent || !SetParent(saver, parent)) {
    std::puts("could not take the saver's window");
    return 1;
  }
  DestroyWindow(parent);
  return 0;
}
