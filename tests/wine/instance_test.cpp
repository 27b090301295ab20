// Starts of Orvella.scr /s at the same moment: all of them can miss each
// other's window, but only one may run on.
#include <algorithm>
#include <chrono>

#include "program.h"
#include "wine_test.h"

namespace wine {
namespace {

constexpr int kStarts = 20;
// Twenty Wine processes starting at once take a while to get going, let
// alone to decide.
constexpr milliseconds kAllDecided{30000};
constexpr milliseconds kSettled{1500};

using WineInstance = WineTest;

long Running(const std::vector<e2e::Process*>& savers) {
  return std::count_if(savers.begin(), savers.end(), [](e2e::Process* p) { return p->Running(); });
}

TEST_F(WineInstance, TwentyStartsAtOnceLeaveOneSaver) {
  std::vector<e2e::Process*> savers;
  for (int i = 0; i < kStarts; ++i) savers.push_back(&StartSaver({"/s"}));
  e2e::WaitUntil(kAllDecided, [&] { return Running(savers) <= 1; });
  // A loser that is still to show its window would show it by now.
  e2e::SleepFor(kSettled);
  EXPECT_EQ(Running(savers), 1);
  EXPECT_EQ(e2e::SaverWindows(Display()).size(), 1u);

  const auto survivor =
      std::find_if(savers.begin(), savers.end(), [](e2e::Process* p) { return p->Running(); });
  ASSERT_NE(survivor, savers.end());
  ASSERT_TRUE(e2e::WaitForSaverWindow(Display(), **survivor));
  ASSERT_TRUE(e2e::Xdotool(Display(), {"key", "x"}));
  EXPECT_EQ((*survivor)->WaitFor(kEndsOnInput), 0) << "a key did not end the saver";
}

}  // namespace
}  // namespace wine
