// Writes the command tail exactly as Orvella.scr computes it from the command
// line Windows gives it, to command_tail.utf16 beside this program (its UTF-16
// code units, no byte-order mark). The file's place is fixed so that every
// argument is one under test.
#include <cstdio>
#include <string>

#include "toolkit/win32/command_tail.h"
#include "toolkit/win32/text.h"
#include "toolkit/win32/win32_api.h"

int wmain() {
  const tk::Text tail = tk::win32::CommandTail(tk::win32::FromWide(GetCommandLineW()));
  wchar_t program[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, program, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return 1;
  std::wstring path(program, length);
  path = path.substr(0, path.rfind(L'\\') + 1) + L"command_tail.utf16";
  FILE* file = _wfopen(path.c_str(), L"wb");
  if (file == nullptr) return 1;
  const bool written = std::fwrite(tail.data(), sizeof(char16_t), tail.size(), file) == tail.size();
  return std::fclose(file) == 0 && written ? 0 : 1;
}
