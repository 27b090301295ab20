// Prints what Windows says of the cursor: "showing=1" when GetCursorInfo
// reports CURSOR_SHOWING, and "saver_in_front=1" when the window titled
// Orvella_Main is the foreground window. The flag follows the display count of
// the foreground window's thread, so it speaks of the saver only then.
#include <windows.h>

#include <cstdio>

int main() {
  CURSORINFO info{};
  info.cbSize = sizeof info;
  if (!GetCursorInfo(&info)) {
    std::puts("GetCursorInfo failed");
    return 1;
  }
  HWND saver = FindWindowA(nullptr, "Orvella_Main");
  const bool in_front = saver && GetForegroundWindow() == saver;
  std::printf("showing=%d saver_in_front=%d\n", (info.flags & CURSOR_SHOWING) ? 1 : 0,
              in_front ? 1 : 0);
  return 0;
}
