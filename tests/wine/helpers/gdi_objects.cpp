// Reads the GDI object count of the process that owns the window titled
// Orvella_Main twice, the given seconds apart (3 unless told), and prints
// "first=N second=M". A saver that made GDI objects each frame would show it
// here. Exit code 0 once both are read, 1 without such a window or
// when its process cannot be opened.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  const int seconds = argc == 2 ? std::atoi(argv[1]) : 3;
  HWND saver = FindWindowA(nullptr, "Orvella_Main");
  if (!saver) {
    std::puts("no window titled Orvella_Main");
    return 1;
  }
  DWORD id = 0;
  GetWindowThreadProcessId(saver, &id);
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, id);
  if (!process) {
    std::printf("cannot open process %lu\n", id);
    return 1;
  }
  const DWORD first = GetGuiResources(process, GR_GDIOBJECTS);
  Sleep(static_cast<DWORD>(seconds) * 1000);
  const DWORD second = GetGuiResources(process, GR_GDIOBJECTS);
  CloseHandle(process);
  std::printf("first=%lu second=%lu\n", first, second);
  return 0;
}
