// Waits of the tests on what they need to see, bounded so that a fault ends
// in a failure rather than a hang.
#pragma once

#include <chrono>
#include <functional>

namespace e2e {

using std::chrono::milliseconds;

// For the waits that are about time itself passing; anything else waits
// until what it needs holds.
void SleepFor(milliseconds time);

// Waits until `done` holds, looking every `every`; false when the time ran
// out.
bool WaitUntil(milliseconds timeout, const std::function<bool()>& done,
               milliseconds every = milliseconds(200));

}  // namespace e2e
