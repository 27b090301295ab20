// The program in a Wayland session (weston headless, XWayland beside it),
// started as a desktop's idle daemon would start it, with no Qt platform
// chosen: it runs on X11 through XWayland, where the single-instance test
// and the claim of the screen hold, and says nothing on standard error.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "program.h"
#include "wayland_session.h"

namespace e2e {
namespace {

std::string TestName() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  return std::string(test->test_suite_name()) + "." + test->name();
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class InAWaylandSession : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!MissingTools().empty() || !MissingWaylandTools().empty()) return;
    session_ = std::make_unique<WaylandSession>(OutputPath("InAWaylandSession.log"));
  }
  static void TearDownTestSuite() { session_.reset(); }

  void SetUp() override {
    std::string missing = MissingTools();
    const std::string wayland = MissingWaylandTools();
    if (!wayland.empty()) missing += (missing.empty() ? "" : ", ") + wayland;
    if (!missing.empty()) {
      const char* ci = std::getenv("CI");
      if (ci != nullptr && std::strcmp(ci, "true") == 0) FAIL() << "not installed: " << missing;
      GTEST_SKIP() << "not installed: " << missing << " (bash scripts/deps.sh test)";
    }
    ASSERT_TRUE(session_ && session_->Started())
        << "weston did not start XWayland; see its log in " << OutputPath("");
  }

  // A start with a home of its own, its standard error kept in `log`.
  std::unique_ptr<Process> Start(const std::vector<std::string>& args, const std::string& log) {
    // Not the X display's own environment, which chooses Qt's platform.
    const std::string name = TestName() + log;
    EnvOverrides env = session_->Env();
    const EnvOverrides home = HomeEnv(FreshHome(name));
    env.insert(env.end(), home.begin(), home.end());
    std::vector<std::string> argv{ProgramFolder(name) + "/orvella"};
    argv.insert(argv.end(), args.begin(), args.end());
    // A log is added to: what an earlier run left there would count.
    std::filesystem::remove(OutputPath(name + ".log"));
    return std::make_unique<Process>(argv, env, OutputPath(name + ".log"));
  }

  static std::string LogOf(const std::string& log) {
    return ReadFile(OutputPath(TestName() + log + ".log"));
  }

  static std::unique_ptr<WaylandSession> session_;
};

std::unique_ptr<WaylandSession> InAWaylandSession::session_;

TEST_F(InAWaylandSession, SaverRunsOnXWaylandAloneAndQuiet) {
  const VirtualDisplay& x = session_->XDisplay();
  const auto saver = Start({"/s"}, ".saver");
  ASSERT_TRUE(WaitForSaverWindow(x, *saver)) << "no window titled Orvella_Main on XWayland";
  // Frames go by, each of which tries to take the input: it is their number
  // that counts, and so the time.
  SleepFor(milliseconds(1500));
  const std::vector<std::vector<std::string>> second_starts = {{"/s"}, {"/c"}, {}};
  for (std::size_t i = 0; i < second_starts.size(); ++i) {
    SCOPED_TRACE(testing::PrintToString(second_starts[i]));
    const std::string log = ".second" + std::to_string(i);
    const auto second = Start(second_starts[i], log);
    EXPECT_EQ(second->WaitFor(kEndsAtOnce), 0) << "a second start did not end at once";
    EXPECT_EQ(LogOf(log), "");
  }
  EXPECT_EQ(SaverWindows(x).size(), 1u);
  ASSERT_TRUE(Xdotool(x, {"key", "x"}));
  EXPECT_EQ(saver->WaitFor(kEndsOnInput), 0) << "a key did not end the saver";
  EXPECT_EQ(LogOf(".saver"), "") << "the saver wrote on standard error";
}

}  // namespace
}  // namespace e2e
