// Waiting for a window of the program under test, as the helpers that answer
// its dialogs do: by its title, until it shows, by which time it is fully made.
#pragma once

#include <windows.h>

namespace wine_helpers {

// The top-level window titled exactly this once it is visible, or nullptr
// after ten seconds.
inline HWND WaitForVisibleWindow(const wchar_t* title) {
  constexpr int kWaitMs = 10000;
  constexpr int kPollMs = 100;
  for (int waited = 0; waited < kWaitMs; waited += kPollMs) {
    HWND window = FindWindowW(nullptr, title);
    if (window && IsWindowVisible(window)) return window;
    Sleep(kPollMs);
  }
  return nullptr;
}

}  // namespace wine_helpers
