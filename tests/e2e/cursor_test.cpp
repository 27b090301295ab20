// The cursor over the saver: hidden with /s and shown again at the end;
// never hidden when the saver runs without a switch.
#include "display_test.h"
#include "program.h"
#include "x11_client.h"

namespace e2e {
namespace {

using Cursor = DisplayTest;

std::unique_ptr<Process> RunningSaver(const VirtualDisplay& display,
                                      const std::vector<std::string>& args,
                                      const std::string& name) {
  EXPECT_TRUE(Xdotool(display, {"mousemove", "400", "300"}));
  auto saver = StartProgram(display, args, name);
  EXPECT_TRUE(WaitForSaverWindow(display, *saver)) << "no visible window titled Orvella_Main";
  return saver;
}

void EndWithAKey(const VirtualDisplay& display, Process& saver) {
  ASSERT_TRUE(Xdotool(display, {"key", "x"}));
  EXPECT_EQ(saver.WaitFor(kEndsOnInput), 0) << "a key did not end the saver";
}

TEST_F(Cursor, HiddenOverTheSaverAndShownAgainAfterIt) {
  EXPECT_EQ(CursorVisible(Display()), true) << "no cursor before the saver";
  const auto saver = RunningSaver(Display(), {"/s"}, TestName());
  ASSERT_FALSE(HasFailure());
  EXPECT_TRUE(WaitUntil(kEndsAtOnce, [&] { return CursorVisible(Display()) == false; }))
      << "the cursor stayed";
  EndWithAKey(Display(), *saver);
  EXPECT_EQ(CursorVisible(Display()), true);
}

TEST_F(Cursor, NeverHiddenWithoutASwitch) {
  const auto saver = RunningSaver(Display(), {}, TestName());
  ASSERT_FALSE(HasFailure());
  for (int look = 0; look < 10; ++look) {
    EXPECT_EQ(CursorVisible(Display()), true) << "look " << look;
    // Looked at over two seconds: never hidden is about time passing.
    SleepFor(milliseconds(200));
  }
  EndWithAKey(Display(), *saver);
  EXPECT_EQ(CursorVisible(Display()), true);
}

}  // namespace
}  // namespace e2e
