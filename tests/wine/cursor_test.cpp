// The cursor of Orvella.scr under Wine: hidden while /s runs and shown again
// by its clean-up, left alone when the tail is empty (see cursor_watch.h for
// what each check can see).
#include "cursor_watch.h"
#include "program.h"
#include "wine_test.h"

namespace wine {
namespace {

class WineCursor : public WineTest {
 protected:
  // Starts the saver and takes what GetCursorInfo says once it is in front.
  CursorState RunningCursor(const std::vector<std::string>& args) {
    saver_ = &StartSaver(args, "", kTraceCursor);
    EXPECT_TRUE(e2e::WaitForSaverWindow(Display(), *saver_))
        << "no visible window titled Orvella_Main";
    EXPECT_TRUE(e2e::WaitForFirstFrames(Display(), TestName() + ".first")) << "no first frames";
    const std::optional<CursorState> cursor = CursorNow();
    EXPECT_TRUE(cursor && cursor->saver_in_front) << "the saver is not in front";
    return cursor.value_or(CursorState{});
  }

  void EndWithAKey() {
    ASSERT_TRUE(e2e::Xdotool(Display(), {"key", "x"}));
    EXPECT_EQ(saver_->WaitFor(kEndsOnInput), 0) << "a key did not end the saver";
  }

  e2e::Process* saver_ = nullptr;
};

TEST_F(WineCursor, HiddenUnderSAndShownAgainAfterTheEnd) {
  EXPECT_FALSE(RunningCursor({"/s"}).showing);
  ASSERT_NO_FATAL_FAILURE(EndWithAKey());
  EXPECT_EQ(ShowCursorCalls(SaverLog(0)), (std::vector<std::string>{"hide -> -1", "show -> 0"}));
  const std::optional<CursorState> after = CursorNow();
  ASSERT_TRUE(after.has_value());
  EXPECT_TRUE(after->showing);
}

TEST_F(WineCursor, NeverHiddenWithAnEmptyTail) {
  EXPECT_TRUE(RunningCursor({}).showing);
  ASSERT_NO_FATAL_FAILURE(EndWithAKey());
  EXPECT_EQ(ShowCursorCalls(SaverLog(0)), std::vector<std::string>{});
}

}  // namespace
}  // namespace wine
