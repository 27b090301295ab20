// Closes the saver from outside, as Task Manager or the system does: WM_CLOSE
// to the window titled Orvella_Main, posted ("post") or sent ("send").
// Exit code 0 once the message has gone, 1 without such a window.
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

// The saver ends inside the message and never replies: the wait is bounded.
constexpr UINT kReplyTimeoutMs = 5000;

}  // namespace

int main(int argc, char** argv) {
  const bool post = argc == 2 && std::strcmp(argv[1], "post") == 0;
  const bool send = argc == 2 && std::strcmp(argv[1], "send") == 0;
  if (!post && !send) {
    std::puts("usage: close_saver post|send");
    return 2;
  }
  HWND saver = FindWindowA(nullptr, "Orvella_Main");
  if (!saver) {
    std::puts("no window titled Orvella_Main");
    return 1;
  }
  if (post) return PostMessageW(saver, WM_CLOSE, 0, 0) ? 0 : 1;
  DWORD_PTR reply = 0;
  SendMessageTimeoutW(saver, WM_CLOSE, 0, 0, SMTO_NORMAL, kReplyTimeoutMs, &reply);
  return 0;
}
