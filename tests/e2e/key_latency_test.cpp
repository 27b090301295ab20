// A key ends the saver at once while a star-flight frame waits out its pause:
// the pause gives way to the input.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "display_test.h"
#include "key_latency.h"
#include "program.h"

namespace e2e {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build's program checks its heap for leaks before it ends,
// which takes longer than any pause: there the test shows only the end.
constexpr double kMostMs = 2000;
#else
constexpr double kMostMs = 30;
#endif

class KeyLatency : public DisplayTest {};

TEST_F(KeyLatency, KeyDuringAStarFlightPauseEndsTheSaverAtOnce) {
  constexpr int kTries = 7;
  std::vector<std::unique_ptr<Process>> savers;
  const std::vector<double> times = KeyToEndTimes(
      Display(), kTries,
      [&](int i) {
        savers.push_back(StartProgram(Display(), {"/s"}, TestName() + "." + std::to_string(i)));
        return savers.back()->Started() ? savers.back().get() : nullptr;
      },
      Ending::kProcess, kEndsOnInput);
  ASSERT_EQ(times.size(), kTries) << "a saver did not start or did not end on its key";
  // All but the slowest, which a loaded machine may have held up.
  EXPECT_LT(times[kTries - 2], kMostMs)
      << "ms from the key to the end: " << testing::PrintToString(times);
}

}  // namespace
}  // namespace e2e
