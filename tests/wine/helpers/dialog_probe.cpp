// Waits up to ten seconds for the settings dialog (the window titled
// "Orvellaの設定") to show, by which time it is fully made, and prints what
// Windows knows of it and of its repeat combo box, the things a screenshot
// cannot tell:
//
//   frame caption=1 sysmenu=1 minimizebox=0 maximizebox=0 sizing=0
//   combo class=ComboBox dropdown=1 enabled=0 count=31 text=7 items=,1,2,...,30
//   container x y     (screen pixels of the client origin of the box the
//                      combo box sits in, where the dialog's layout starts)
//
// With the argument "close" it then posts WM_CLOSE to the dialog, as its
// close box does. Exit code 0 when the dialog and its combo box were found,
// 1 otherwise.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "wait_for_window.h"

namespace {

std::string ClassOf(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

BOOL CALLBACK FindCombo(HWND child, LPARAM found) {
  if (ClassOf(child) != "ComboBox") return TRUE;
  *reinterpret_cast<HWND*>(found) = child;
  return FALSE;
}

void PrintFrame(HWND dialog) {
  const LONG style = GetWindowLongW(dialog, GWL_STYLE);
  const auto has = [style](LONG bits) { return (style & bits) == bits ? 1 : 0; };
  std::printf("frame caption=%d sysmenu=%d minimizebox=%d maximizebox=%d sizing=%d\n",
              has(WS_CAPTION), has(WS_SYSMENU), has(WS_MINIMIZEBOX), has(WS_MAXIMIZEBOX),
              has(WS_THICKFRAME));
}

// The texts are digits or empty, so ASCII carries them. Wide, as Wine cuts
// an item asked for in ANSI across processes to one character.
std::string Narrow(const wchar_t* wide) {
  std::string narrow;
  for (; *wide; ++wide) narrow += static_cast<char>(*wide);
  return narrow;
}

std::string Items(HWND combo, LRESULT count) {
  std::string items;
  for (LRESULT i = 0; i < count; ++i) {
    wchar_t item[64] = {};
    if (SendMessageW(combo, CB_GETLBTEXTLEN, i, 0) < 64) {
      SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item));
    }
    if (i) items += ',';
    items += Narrow(item);
  }
  return items;
}

// GetWindowText would give only the title the window was made with: it asks
// a window of another process nothing.
std::string TextOf(HWND window) {
  wchar_t text[64] = {};
  SendMessageW(window, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(text));
  return Narrow(text);
}

void PrintCombo(HWND combo) {
  const LONG style = GetWindowLongW(combo, GWL_STYLE);
  const LRESULT count = SendMessageA(combo, CB_GETCOUNT, 0, 0);
  std::printf("combo class=%s dropdown=%d enabled=%d count=%ld text=%s items=%s\n",
              ClassOf(combo).c_str(), (style & 3) == CBS_DROPDOWN ? 1 : 0,
              IsWindowEnabled(combo) ? 1 : 0, static_cast<long>(count), TextOf(combo).c_str(),
              Items(combo, count).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  HWND dialog = wine_helpers::WaitForVisibleWindow(L"Orvellaの設定");
  if (!dialog) {
    std::puts("no visible window titled Orvellaの設定");
    return 1;
  }
  PrintFrame(dialog);
  HWND combo = nullptr;
  EnumChildWindows(dialog, FindCombo, reinterpret_cast<LPARAM>(&combo));
  if (!combo) {
    std::puts("no combo box");
    return 1;
  }
  PrintCombo(combo);
  POINT origin{};
  ClientToScreen(GetParent(combo), &origin);
  std::printf("container %ld %ld\n", origin.x, origin.y);
  if (argc == 2 && std::strcmp(argv[1], "close") == 0) PostMessageW(dialog, WM_CLOSE, 0, 0);
  return 0;
}
