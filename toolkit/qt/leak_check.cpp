#include "toolkit/qt/leak_check.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#endif

namespace tk::qt {

#if defined(__SANITIZE_ADDRESS__)
namespace {

std::set<std::string> Threads() {
  std::set<std::string> ids;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    ids.insert(task.path().filename().string());
  }
  return ids;
}

// The checker stops every thread and reads its stack and thread-local
// storage, and fails on a thread caught while it is being made or ending:
// Qt's and the libraries' threads starting when the program ends early, Qt's
// reader thread ending when the server went away. So the threads are given
// time to settle first, up to a second.
void WaitForThreadsToSettle() {
  constexpr auto kStill = std::chrono::milliseconds(30);
  std::set<std::string> before = Threads();
  for (int i = 0; i < 30; ++i) {
    std::this_thread::sleep_for(kStill);
    std::set<std::string> now = Threads();
    if (now == before) return;
    before = std::move(now);
  }
}

}  // namespace

void CheckForLeaks() {
  WaitForThreadsToSettle();
  __lsan_do_leak_check();
}
#else
void CheckForLeaks() {}
#endif

}  // namespace tk::qt
