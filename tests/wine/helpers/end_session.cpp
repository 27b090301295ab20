// Ends the session for the saver as the system does: asks the window titled
// Orvella_Main with WM_QUERYENDSESSION, prints its answer ("query=1" when it
// lets the session end), then tells it with WM_ENDSESSION whether the
// session ends. Exit code 0 once both have gone, 1 without such a window.
#include <windows.h>

#include <cstdio>

namespace {

// A saver that ends inside WM_ENDSESSION never replies: the wait is bounded.
constexpr UINT kReplyTimeoutMs = 5000;

}  // namespace

int main() {
  HWND saver = FindWindowA(nullptr, "Orvella_Main");
  if (!saver) {
    std::puts("no window titled Orvella_Main");
    return 1;
  }
  DWORD_PTR agrees = 0;
  SendMessageTimeoutW(saver, WM_QUERYENDSESSION, 0, 0, SMTO_NORMAL, kReplyTimeoutMs, &agrees);
  std::printf("query=%d\n", agrees ? 1 : 0);
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(saver, WM_ENDSESSION, agrees ? TRUE : FALSE, 0, SMTO_NORMAL, kReplyTimeoutMs,
                      &ignored);
  return 0;
}
