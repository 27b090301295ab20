// An X server that starts afresh when its last client leaves (a plain Xvfb,
// an xinit session): the program's start must never leave the server without
// a client, or the reset cuts the connection Qt is making at that moment and
// Qt aborts. On a loaded machine the server answers late, and a client's
// leaving and the next one's coming fall into one turn of its loop; replies
// held back by strace stand in for that load.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "display_test.h"
#include "program.h"

namespace e2e {
namespace {

constexpr milliseconds kToolTimeout{5000};
// Long enough for the cut to come, which takes the program down within a
// second of its start.
constexpr milliseconds kCutWouldHaveCome{3000};

struct ResetCase {
  const char* name;
  bool slow_replies;
};

void PrintTo(const ResetCase& c, std::ostream* os) { *os << c.name; }

bool LogSays(const std::string& log, const std::string& text) {
  std::ifstream in(log);
  return std::string(std::istreambuf_iterator<char>(in), {}).find(text) != std::string::npos;
}

// strace on the server, holding back each of its replies by 100 ms; nothing
// when it does not attach (strace missing, or tracing not allowed).
std::unique_ptr<Process> HoldBackReplies(const VirtualDisplay& display, const std::string& log) {
  auto tracer = std::make_unique<Process>(
      std::vector<std::string>{"strace", "-p", std::to_string(display.ServerPid()), "-o",
                               "/dev/null", "-e", "trace=writev", "-e",
                               "inject=writev:delay_exit=100000"},
      EnvOverrides{}, log);
  WaitUntil(
      milliseconds(5000), [&] { return !tracer->Running() || LogSays(log, "attached"); },
      milliseconds(100));
  return tracer->Running() && LogSays(log, "attached") ? std::move(tracer) : nullptr;
}

// A server of each case's own; the suite's is left alone.
class ServerReset : public DisplayTest, public testing::WithParamInterface<ResetCase> {};

TEST_P(ServerReset, TheSaverStartsAndRuns) {
  const ResetCase& c = GetParam();
  const std::string name = TestName();
  if (c.slow_replies &&
      RunTool({"sh", "-c", "command -v strace"}, {}, kToolTimeout).exit_code != 0) {
    GTEST_SKIP() << "strace is not installed (bash scripts/deps.sh test)";
  }
  const VirtualDisplay display(OutputPath(name + ".xvfb.log"), "1024x768x24",
                               Reset::kWhenLastClientLeaves);
  ASSERT_TRUE(display.Started());
  std::unique_ptr<Process> tracer;
  if (c.slow_replies) {
    tracer = HoldBackReplies(display, OutputPath(name + ".strace.log"));
    if (!tracer) GTEST_SKIP() << "strace cannot trace the X server here";
  }
  const auto saver = StartProgramWithSettings(display, "", {"/s"}, name, HomeEnv(FreshHome(name)));
  ASSERT_TRUE(saver->Started());
  // The fault would show as an end within that time: it has to pass.
  SleepFor(kCutWouldHaveCome);
  EXPECT_TRUE(saver->Running()) << "ended with status "
                                << saver->WaitFor(milliseconds(0)).value_or(-1);
  tracer.reset();  // the server at full speed again
  EXPECT_TRUE(WaitForSaverWindow(display, *saver)) << "no visible window titled Orvella_Main";
  saver->Signal(SIGTERM);
  EXPECT_EQ(saver->WaitFor(kEndsOnInput), 0) << "the saver did not end through its clean-up";
}

INSTANTIATE_TEST_SUITE_P(Servers, ServerReset,
                         testing::Values(ResetCase{"plain", false},
                                         ResetCase{"slow_replies", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
