// A close from outside ends Orvella.scr /s as input does, clean-up first: the
// WM_CLOSE of Task Manager or the system, posted or sent, the session's end,
// and the window destroyed under the saver. Left to Windows, each would leave
// the saver running on without a window, the cursor hidden for good.
#include "cursor_watch.h"
#include "helper_program.h"
#include "program.h"
#include "tests/support/wait.h"
#include "wine_test.h"

namespace wine {
namespace {

struct CloseCase {
  const char* name;
  std::vector<std::string> helper;  // the helper's name and its arguments
  const char* says;                 // what the helper must print, or ""
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class WineClose : public WineTest, public testing::WithParamInterface<CloseCase> {};

// Whether Windows still knows a saver's window. The previous case's saver
// has ended for Linux a moment before Wine is done with it, and a saver
// started meanwhile ends at once, as a second saver should.
bool WindowsSeesASaver() {
  const HelperRun look = RunHelper("close_saver", {"post"});
  return look.output.find("no window titled Orvella_Main") == std::string::npos;
}

TEST_P(WineClose, EndsTheSaverAfterItsCleanUp) {
  const CloseCase& c = GetParam();
  ASSERT_TRUE(e2e::WaitUntil(kEndsOnInput, [] { return !WindowsSeesASaver(); }))
      << "an earlier case's saver is still there";
  e2e::Process& saver = StartSaver({"/s"}, "", kTraceCursor);
  ASSERT_TRUE(saver.Started());
  ASSERT_TRUE(e2e::WaitForSaverWindow(Display(), saver))
      << "no visible window titled Orvella_Main; the saver ended with "
      << saver.WaitFor(e2e::milliseconds(0)).value_or(-1);
  // Into the first frames, where the saver yields between them.
  ASSERT_TRUE(e2e::WaitForFirstFrames(Display(), TestName() + ".first")) << "no first frames";

  const HelperRun closing =
      RunHelper(c.helper.front(), std::vector<std::string>(c.helper.begin() + 1, c.helper.end()));
  EXPECT_EQ(closing.exit_code, 0) << closing.output;
  EXPECT_NE(closing.output.find(c.says), std::string::npos) << closing.output;
  EXPECT_EQ(saver.WaitFor(kEndsOnInput), 0) << "the saver did not end";
  EXPECT_TRUE(e2e::SaverWindows(Display()).empty());
  EXPECT_EQ(ShowCursorCalls(SaverLog(0)), (std::vector<std::string>{"hide -> -1", "show -> 0"}));
  const std::optional<CursorState> cursor = CursorNow();
  ASSERT_TRUE(cursor.has_value());
  EXPECT_TRUE(cursor->showing);
}

const CloseCase kCases[] = {
    {"posted_close", {"close_saver", "post"}, ""},
    {"sent_close", {"close_saver", "send"}, ""},
    // The saver lets the session end, and ends with it.
    {"session_end", {"end_session"}, "query=1"},
    {"window_destroyed_with_its_parent", {"destroy_parent"}, ""},
};

INSTANTIATE_TEST_SUITE_P(Ways, WineClose, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wine
