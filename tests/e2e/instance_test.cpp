// Starts at the same moment cannot both become the saver: each may look for
// the other's window before either has one.
#include "display_test.h"
#include "program.h"

namespace e2e {
namespace {

constexpr int kStarts = 20;

using SimultaneousStarts = DisplayTest;

TEST_F(SimultaneousStarts, LeaveExactlyOneSaver) {
  std::vector<std::unique_ptr<Process>> savers;
  for (int i = 0; i < kStarts; ++i) {
    savers.push_back(StartProgram(Display(), {"/s"}, TestName() + "." + std::to_string(i)));
    ASSERT_TRUE(savers.back()->Started());
  }
  // The losers end at once; twenty starts of Qt at the same moment take a while.
  std::vector<Process*> running;
  WaitUntil(kWindowAppears, [&] {
    running.clear();
    for (const auto& saver : savers) {
      if (saver->Running()) running.push_back(saver.get());
    }
    return running.size() <= 1;
  });
  ASSERT_EQ(running.size(), 1u) << "savers still running";
  ASSERT_TRUE(WaitForSaverWindow(Display(), *running[0]));
  // No second window is to come: time for a late loser to have shown one.
  SleepFor(milliseconds(1000));
  EXPECT_EQ(SaverWindows(Display()).size(), 1u);

  ASSERT_TRUE(Xdotool(Display(), {"key", "x"}));
  EXPECT_EQ(running[0]->WaitFor(kEndsOnInput), 0);
}

}  // namespace
}  // namespace e2e
