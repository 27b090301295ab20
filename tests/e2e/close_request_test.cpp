// Every way the saver can be told to go from outside ends it promptly through
// its clean-up (only the program's own end exits with status 0; a signal left
// to itself would kill it), and leaves the cursor shown.
#include <csignal>
#include <functional>

#include "display_test.h"
#include "program.h"
#include "x11_client.h"

namespace e2e {
namespace {

struct CloseCase {
  const char* name;
  // Does it to the saver's process and its window; false when it could not.
  std::function<bool(const VirtualDisplay&, Process&, const std::string&)> close;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

CloseCase WithXdotool(const char* name, const char* command) {
  return {name, [command](const VirtualDisplay& display, Process&, const std::string& window) {
            return Xdotool(display, {command, window});
          }};
}

CloseCase WithSignal(const char* name, int signal) {
  return {name, [signal](const VirtualDisplay&, Process& saver, const std::string&) {
            saver.Signal(signal);
            return true;
          }};
}

class CloseRequest : public DisplayTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(CloseRequest, EndsTheSaverThroughItsCleanUp) {
  ASSERT_TRUE(Xdotool(Display(), {"mousemove", "400", "300"}));
  const auto saver = StartProgram(Display(), {"/s"}, TestName());
  ASSERT_TRUE(saver->Started());
  ASSERT_TRUE(WaitForSaverWindow(Display(), *saver)) << "no visible window titled Orvella_Main";
  EXPECT_TRUE(WaitUntil(kEndsAtOnce, [&] { return CursorVisible(Display()) == false; }))
      << "the saver did not hide the cursor";

  ASSERT_TRUE(GetParam().close(Display(), *saver, SaverWindows(Display()).at(0)));
  EXPECT_EQ(saver->WaitFor(kEndsOnInput), 0) << "the saver did not end through its clean-up";
  EXPECT_TRUE(SaverWindows(Display()).empty());
  EXPECT_EQ(CursorVisible(Display()), true) << "the cursor did not come back";
}

const CloseCase kCases[] = {
    // XDestroyWindow, the window taken from under the program.
    WithXdotool("windowclose", "windowclose"),
    // XKillClient: the server drops the program's connection.
    WithXdotool("windowkill", "windowkill"),
    {"wm_delete_window",
     [](const VirtualDisplay& display, Process&, const std::string& window) {
       return SendWmDeleteWindow(display, window);
     }},
    WithSignal("sigterm", SIGTERM),
    WithSignal("sigint", SIGINT),
    WithSignal("sighup", SIGHUP),
};

INSTANTIATE_TEST_SUITE_P(Ways, CloseRequest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
