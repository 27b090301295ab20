// The X server failing under the program: stopped and resumed, the screen
// resized by xrandr, terminated or killed. Over a pause or a new size the
// saver carries on, idle while it cannot draw; when the server goes the
// program ends through its clean-up, without a busy moment. Each case has an
// X server of its own, since it does the server harm, and a settings file
// that must come through untouched.
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "display_test.h"
#include "program.h"
#include "screen.h"
#include "x11_client.h"

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// A saver at work uses a few percent of a core.
constexpr double kMostCpuShare = 0.3;
constexpr milliseconds kMostCpuToEnd{500};
constexpr milliseconds kToolTimeout{5000};
// Beside the program, where no fault may touch them.
constexpr char kSettings[] =
    "[Section]\r\n惑星ﾃﾞｰﾀ= 1\r\nBGM区分= 0\r\nBGMﾘﾋﾟｰﾄ= 0\r\nBGMﾌｧｲﾙ=\r\n";

enum class Outcome { kCarriesOn, kEnds };

// Stands in the arguments for the id of a host window that another program
// (ImageMagick's display) holds, not the test, whose own connection would
// end the test with the server.
constexpr char kHostWindow[] = "<host window>";
constexpr char kHostTitle[] = "orvella-preview-host";

struct ServerFault {
  const char* name;
  std::vector<std::string> args;
  // Done to the server under the program; `name` is for the files it leaves.
  std::function<void(const VirtualDisplay&, Process&, const std::string& name)> fault;
  Outcome outcome;
};

void PrintTo(const ServerFault& c, std::ostream* os) { *os << c.name; }

// The processor time the program takes over a while, as a share of it.
double CpuShareOver(Process& program, milliseconds time) {
  const milliseconds before = program.CpuTime();
  const Clock::time_point from = Clock::now();
  // A share of a stretch of time: the stretch has to pass.
  SleepFor(time);
  return Seconds(program.CpuTime() - before) / Seconds(Clock::now() - from);
}

// Waiting on the server, the program must not be busy.
void StopAndResume(const VirtualDisplay& display, Process& program, const std::string&) {
  display.Signal(SIGSTOP);
  // Long enough for the program to have run into the stopped server.
  SleepFor(milliseconds(500));
  EXPECT_LT(CpuShareOver(program, milliseconds(3000)), kMostCpuShare) << "busy while stopped";
  display.Signal(SIGCONT);
}

bool Xrandr(const VirtualDisplay& display, const std::vector<std::string>& args) {
  std::vector<std::string> argv{"xrandr"};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunTool(argv, display.Env(), kToolTimeout).exit_code == 0;
}

// Xvfb's one output takes a smaller mode made for it, then its own again.
// The saver keeps the size it took at its start, and so still covers the
// smaller screen.
void ResizeSmallerAndBack(const VirtualDisplay& display, Process&, const std::string& name) {
  if (RunTool({"sh", "-c", "command -v xrandr"}, {}, kToolTimeout).exit_code != 0) {
    GTEST_SKIP() << "xrandr is not installed (bash scripts/deps.sh test)";
  }
  ASSERT_TRUE(Xrandr(display, {"--newmode", "800x600", "40", "800", "840", "968", "1056", "600",
                               "601", "605", "628"}));
  ASSERT_TRUE(Xrandr(display, {"--addmode", "screen", "800x600"}));
  ASSERT_TRUE(Xrandr(display, {"--output", "screen", "--mode", "800x600"}));
  const auto redrawn = [](const QImage& shot) {
    return shot.size() == QSize(800, 600) && IsBackground(shot, {60, 384}) &&
           MostlyBlack(shot, {400, 300});
  };
  const std::optional<QImage> small =
      WaitForScreenshot(display, OutputPath(name + ".800x600.png"), milliseconds(5000), redrawn);
  ASSERT_TRUE(small);
  EXPECT_EQ(small->size(), QSize(800, 600));
  EXPECT_TRUE(IsBackground(*small, {60, 384})) << Describe(*small, {60, 384});
  EXPECT_TRUE(MostlyBlack(*small, {400, 300})) << Describe(*small, {400, 300});
  ASSERT_TRUE(Xrandr(display, {"--output", "screen", "--mode", "1024x768"}));
}

// A server killed leaves its socket and lock file behind.
void Kill(const VirtualDisplay& display, Process&, const std::string&) {
  display.Signal(SIGKILL);
  EXPECT_TRUE(display.WaitForServerEnd(kToolTimeout)) << "the server outlived SIGKILL";
  const std::string number = display.Name().substr(1);
  std::error_code error;
  std::filesystem::remove("/tmp/.X" + number + "-lock", error);
  std::filesystem::remove("/tmp/.X11-unix/X" + number, error);
}

void Terminate(const VirtualDisplay& display, Process&, const std::string&) {
  display.Signal(SIGTERM);
}

const ServerFault kCases[] = {
    {"SaverWhileStoppedAndResumed", {"/s"}, StopAndResume, Outcome::kCarriesOn},
    {"SaverResizedSmallerAndBack", {"/s"}, ResizeSmallerAndBack, Outcome::kCarriesOn},
    {"SaverWithoutSwitchResizedSmallerAndBack", {}, ResizeSmallerAndBack, Outcome::kCarriesOn},
    {"SaverWhenKilled", {"/s"}, Kill, Outcome::kEnds},
    {"SaverWithoutSwitchWhenKilled", {}, Kill, Outcome::kEnds},
    {"SaverWhenTerminated", {"/s"}, Terminate, Outcome::kEnds},
    {"SaverWhenKilledWhileStopped",
     {"/s"},
     [](const VirtualDisplay& display, Process& program, const std::string& name) {
       display.Signal(SIGSTOP);
       // The program waits on the stopped server for a while first.
       SleepFor(milliseconds(1000));
       Kill(display, program, name);
     },
     Outcome::kEnds},
    {"DialogWhenKilled", {"/c"}, Kill, Outcome::kEnds},
    {"PreviewWhenKilled", {"/p", kHostWindow}, Kill, Outcome::kEnds},
};

class XServerFault : public DisplayTest, public testing::WithParamInterface<ServerFault> {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    server_ = std::make_unique<VirtualDisplay>(OutputPath(TestName() + ".xvfb.log"));
    ASSERT_TRUE(server_->Started());
  }

  void TearDown() override {
    if (server_) server_->Signal(SIGCONT);
    if (program_ && program_->Running()) program_->Signal(SIGKILL);
  }

  // The scenes move on the saver's screen, and a key ends it.
  void ExpectTheSaverCarriesOn() {
    EXPECT_LT(CpuShareOver(*program_, milliseconds(2000)), kMostCpuShare);
    const std::optional<QImage> before = Screenshot(*server_, TestName() + ".before");
    ASSERT_TRUE(before);
    const std::optional<QImage> after = WaitForScreenshot(
        *server_, OutputPath(TestName() + ".after.png"), milliseconds(2000),
        [&](const QImage& shot) { return ChangedInsideTheDisc(*before, shot) > 0; });
    ASSERT_TRUE(after);
    EXPECT_EQ(after->size(), QSize(1024, 768));
    EXPECT_TRUE(IsBackground(*after, {60, 384})) << Describe(*after, {60, 384});
    EXPECT_TRUE(MostlyBlack(*after, {400, 300})) << Describe(*after, {400, 300});
    EXPECT_GT(ChangedInsideTheDisc(*before, *after), 0) << "the scenes stand still";
    ASSERT_TRUE(Xdotool(*server_, {"key", "x"}));
    EXPECT_EQ(program_->WaitFor(kEndsOnInput), 0);
  }

  // The id of a window of another program, once it shows; empty when none did.
  std::string HostWindowId() {
    host_ = std::make_unique<Process>(
        std::vector<std::string>{"display", "-title", kHostTitle, "-geometry", "+100+100", "-size",
                                 "200x150", "xc:white"},
        server_->Env(), OutputPath(TestName() + ".host.log"));
    std::string id;
    WaitUntil(milliseconds(5000), [&] {
      std::istringstream found(RunTool({"xdotool", "search", "--onlyvisible", "--name",
                                        std::string("^") + kHostTitle + "$"},
                                       server_->Env(), kToolTimeout)
                                   .output);
      return std::getline(found, id) && !id.empty();
    });
    return id;
  }

  std::unique_ptr<VirtualDisplay> server_;
  std::unique_ptr<Process> host_;
  std::unique_ptr<Process> program_;
};

TEST_P(XServerFault, TheProgramCarriesOnOrEndsAndIsNeverBusy) {
  std::vector<std::string> args = GetParam().args;
  for (std::string& arg : args) {
    if (arg != kHostWindow) continue;
    arg = HostWindowId();
    ASSERT_FALSE(arg.empty()) << "no host window";
  }
  const std::string folder = ProgramFolder(TestName());
  std::ofstream(folder + "/Orvella.ini", std::ios::binary) << kSettings;
  const std::optional<int> inside_host = host_ ? WindowsInside(*server_, args.back()) : 0;
  program_ = StartProgramIn(*server_, folder, args, TestName(), HomeEnv(FreshHome(TestName())));
  ASSERT_TRUE(program_->Started());
  // Up on the screen, whatever its mode: a saver or dialog window, or a
  // preview's inside the host's.
  ASSERT_TRUE(WaitUntil(kWindowAppears, [&] {
    if (host_) return WindowsInside(*server_, args.back()) > inside_host;
    return !VisibleWindows(*server_, "^(Orvella_Main|Orvellaの設定)$").empty();
  })) << "nothing came up";
  ASSERT_TRUE(program_->Running());

  const milliseconds cpu_before = program_->CpuTime();
  GetParam().fault(*server_, *program_, TestName());
  if (IsSkipped() || HasFatalFailure()) return;
  if (GetParam().outcome == Outcome::kCarriesOn) {
    // The catching up after the fault is not to count in the share it takes.
    SleepFor(milliseconds(1000));
    ASSERT_TRUE(program_->Running());
    ExpectTheSaverCarriesOn();
  } else {
    EXPECT_EQ(program_->WaitFor(kEndsOnInput), 0) << "it did not end through its clean-up";
    EXPECT_LT(program_->CpuTime() - cpu_before, kMostCpuToEnd);
  }
  std::ifstream in(folder + "/Orvella.ini", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), kSettings);
}

INSTANTIATE_TEST_SUITE_P(Faults, XServerFault, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
