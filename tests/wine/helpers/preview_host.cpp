// Hosts a preview as a screen-saver settings panel does: makes a window of its
// own, starts Orvella.scr /p <its handle> and reports what Windows sees of the
// preview: whether a child titled "Preview Window" with WS_CHILD came into
// the window and where, what it holds, whether it followed a resize, and
// whether the program ended once the window was destroyed. Wine shows no
// drawing of another process inside the window, so only the windows count.
// Argument: the path of Orvella.scr on the Unix side (Wine's drive Z:).
// Prints one "name=value" line each; exit code 0 when it could run.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

constexpr DWORD kPreviewAppearsMs = 8000;
// The preview takes its host's size at once and looks at it again four times a
// second.
constexpr DWORD kSizeTakenMs = 3000;
constexpr DWORD kEndsMs = 3000;

void PumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

// Handles messages until `done` holds or the time is up; whether it held.
template <typename Done>
bool WaitUntil(DWORD timeout_ms, Done done) {
  const DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start > timeout_ms) return false;
    PumpMessages();
    Sleep(50);
  }
  return true;
}

HWND MakeHost() {
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = DefWindowProcW;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = L"PreviewHost";
  RegisterClassW(&window_class);
  return CreateWindowExW(0, L"PreviewHost", L"Preview host", WS_POPUP | WS_VISIBLE, 100, 100, 200,
                         150, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

std::string WindowsPath(const char* unix_path) {
  std::string path = "Z:";
  for (const char* c = unix_path; *c; ++c) path += *c == '/' ? '\\' : *c;
  return path;
}

// The window's place in its parent's client area.
RECT PlaceIn(HWND parent, HWND child) {
  RECT place;
  GetWindowRect(child, &place);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
  return place;
}

void PrintPlace(const char* name, HWND parent, HWND child) {
  const RECT r = PlaceIn(parent, child);
  std::printf("%s=%ld,%ld,%ld,%ld\n", name, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

bool HasSize(HWND window, int width, int height) {
  RECT r;
  return GetWindowRect(window, &r) && r.right - r.left == width && r.bottom - r.top == height;
}

}  // namespace

int main(int argc, char** argv) {
  // Whatever it has said is in the log even if it is stopped on the way.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  if (argc != 2) {
    std::puts("usage: preview_host <Orvella.scr>");
    return 2;
  }
  HWND host = MakeHost();
  if (!host) return 1;
  std::string command = "\"";
  command += WindowsPath(argv[1]);
  command += "\" /p ";
  command += std::to_string(reinterpret_cast<std::uintptr_t>(host));
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    std::puts("could not start the preview");
    return 1;
  }
  HWND preview = nullptr;
  WaitUntil(kPreviewAppearsMs, [&] {
    preview = FindWindowExA(host, nullptr, nullptr, "Preview Window");
    return preview != nullptr;
  });
  std::printf("child=%d\n", preview != nullptr);
  if (preview) {
    std::printf("style_child=%d\n", (GetWindowLongA(preview, GWL_STYLE) & WS_CHILD) != 0);
    WaitUntil(kSizeTakenMs, [&] { return HasSize(preview, 200, 150); });
    PrintPlace("place", host, preview);
    HWND image = GetWindow(preview, GW_CHILD);
    if (image) PrintPlace("image", preview, image);

    SetWindowPos(host, nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    WaitUntil(kSizeTakenMs, [&] { return image && HasSize(image, 300, 200); });
    PrintPlace("resized", host, preview);
    if (image) PrintPlace("resized_image", preview, image);
  }
  DestroyWindow(host);
  const bool ended = WaitForSingleObject(process.hProcess, kEndsMs) == WAIT_OBJECT_0;
  DWORD exit_code = 0;
  GetExitCodeProcess(process.hProcess, &exit_code);
  std::printf("ended=%d exit=%lu\n", ended, ended ? exit_code : 0);
  if (!ended) TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return 0;
}
