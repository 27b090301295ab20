// Answers the system's open-file dialog the settings dialog opens: waits up
// to ten seconds for the window titled "ﾌｧｲﾙを開く", prints its file type
// and the folder it opened in, as it shows them (UTF-8):
//
//   filter=BGMﾌｧｲﾙ (MP3 WAV)
//   folder=<the name of the folder shown>
//
// then types the path given as the file name and presses Open. Exit code 0
// when it found the dialog, 1 otherwise.
#include <windows.h>

#include <cstdio>
#include <string>

#include "wait_for_window.h"

namespace {

// The controls of the open-file dialog, with their fixed identifiers: the
// file types, the folder, and the file name as the Explorer-style dialog and
// the older one have it.
constexpr int kFileTypes = 0x470;      // cmb1
constexpr int kLookIn = 0x471;         // cmb2
constexpr int kFileNameCombo = 0x47c;  // cmb13
constexpr int kFileNameEdit = 0x480;   // edt1

std::string Utf8(const wchar_t* wide) {
  char bytes[1024] = {};
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, bytes, sizeof bytes - 1, nullptr, nullptr);
  return bytes;
}

// The chosen item's text, asked for in UTF-16: Wine cuts an ANSI item asked
// for across processes.
std::string ChosenItem(HWND combo) {
  const LRESULT chosen = SendMessageW(combo, CB_GETCURSEL, 0, 0);
  wchar_t item[512] = {};
  if (chosen < 0 || SendMessageW(combo, CB_GETLBTEXTLEN, chosen, 0) >= 512) return "";
  SendMessageW(combo, CB_GETLBTEXT, chosen, reinterpret_cast<LPARAM>(item));
  return Utf8(item);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::puts("usage: file_chooser <path>");
    return 2;
  }
  HWND chooser = wine_helpers::WaitForVisibleWindow(L"ﾌｧｲﾙを開く");
  if (!chooser) {
    std::puts("no visible window titled ﾌｧｲﾙを開く");
    return 1;
  }
  std::printf("filter=%s\n", ChosenItem(GetDlgItem(chooser, kFileTypes)).c_str());
  std::printf("folder=%s\n", ChosenItem(GetDlgItem(chooser, kLookIn)).c_str());
  std::fflush(stdout);
  HWND name = GetDlgItem(chooser, kFileNameCombo);
  if (!name) name = GetDlgItem(chooser, kFileNameEdit);
  SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argv[1]));
  PostMessageW(chooser, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  return 0;
}
