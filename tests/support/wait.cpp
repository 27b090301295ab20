/*
 * Polls a condition, sleeping between looks, against a steady clock.
 */
#include "tests/support/wait.h"

#include <thread>

namespace e2e {

void SleepFor(milliseconds time) { std::this_thread::sleep_for(time); }

bool WaitUntil(milliseconds timeout, const std::function<bool()>& done, milliseconds every) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // The condition is tried before the clock, so even a zero timeout looks once.
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    SleepFor(every);
  }
  return true;
}

}  // namespace e2e
