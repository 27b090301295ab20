// The saver on a desktop of two monitors side by side, each 1024 by 768: one
// Xvfb screen of 2048 by 768 cut in two with `xrandr --setmonitor`, which Qt
// sees as two screens, the left one primary unless a test says otherwise.
// (Two Xvfb screens joined with +xinerama do not do: Xvfb puts both at the
// origin, and Qt sees one.) The show runs on the primary monitor; the other
// is covered in the form's grey, and input there ends the saver as it does
// on the primary.
#include <QRect>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>

#include "dialog_window.h"
#include "display_test.h"
#include "host_window.h"
#include "program.h"
#include "screen.h"
#include "x11_client.h"

namespace e2e {
namespace {

using Command = std::vector<std::string>;  // one xdotool command

constexpr QRect kLeft(0, 0, 1024, 768);
constexpr QRect kRight(1024, 0, 1024, 768);
constexpr milliseconds kSettles{8000};

bool Xrandr(const VirtualDisplay& display, const std::vector<std::string>& args) {
  std::vector<std::string> argv{"xrandr"};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunTool(argv, display.Env(), milliseconds(5000)).exit_code == 0;
}

constexpr char kLeftMonitor[] = "1024/260x768/195+0+0";
constexpr char kRightMonitor[] = "1024/260x768/195+1024+0";

// The monitor that holds the X screen's one output is the primary one.
bool Arrange(const VirtualDisplay& display, bool primary_on_the_left) {
  // Either may be missing, after a test that unplugged it.
  Xrandr(display, {"--delmonitor", "left"});
  Xrandr(display, {"--delmonitor", "right"});
  const std::vector<std::string> left{"--setmonitor", "left", kLeftMonitor};
  const std::vector<std::string> right{"--setmonitor", "right", kRightMonitor};
  auto with = [](std::vector<std::string> args, const char* output) {
    args.emplace_back(output);
    return args;
  };
  if (primary_on_the_left) {
    return Xrandr(display, with(left, "screen")) && Xrandr(display, with(right, "none"));
  }
  return Xrandr(display, with(right, "screen")) && Xrandr(display, with(left, "none"));
}

bool PlugInTheRightMonitor(const VirtualDisplay& display) {
  return Xrandr(display, {"--setmonitor", "right", kRightMonitor, "none"});
}

bool UnplugTheRightMonitor(const VirtualDisplay& display) {
  return Xrandr(display, {"--delmonitor", "right"});
}

// Where the window is on the desktop.
QRect Place(const VirtualDisplay& display, const std::string& window) {
  const ToolResult shell = RunTool({"xdotool", "getwindowgeometry", "--shell", window},
                                   display.Env(), milliseconds(5000));
  std::istringstream lines(shell.output);
  int x = 0, y = 0, width = 0, height = 0;
  for (std::string line; std::getline(lines, line);) {
    std::sscanf(line.c_str(), "X=%d", &x);
    std::sscanf(line.c_str(), "Y=%d", &y);
    std::sscanf(line.c_str(), "WIDTH=%d", &width);
    std::sscanf(line.c_str(), "HEIGHT=%d", &height);
  }
  return {x, y, width, height};
}

// The visible top-level windows of the program (Qt names their class after
// it), where they are on the desktop, from left to right.
std::vector<QRect> ProgramWindows(const VirtualDisplay& display) {
  const ToolResult found =
      RunTool({"xdotool", "search", "--maxdepth", "1", "--onlyvisible", "--classname", "^orvella$"},
              display.Env(), milliseconds(5000));
  std::vector<QRect> windows;
  std::istringstream ids(found.output);
  for (std::string id; ids >> id;) windows.push_back(Place(display, id));
  std::sort(windows.begin(), windows.end(),
            [](const QRect& a, const QRect& b) { return a.x() < b.x(); });
  return windows;
}

std::string DescribeWindows(const std::vector<QRect>& windows) {
  std::ostringstream text;
  for (const QRect& w : windows) {
    text << w.width() << "x" << w.height() << "+" << w.x() << "+" << w.y() << " ";
  }
  return text.str();
}

// The saver's first frames on the monitor, as on a screen of its own: grey
// beside the disc, black at its centre.
bool ShowOn(const QImage& shot, const QRect& monitor) {
  return shot.pixelColor(monitor.left() + 60, 384) == kBackground &&
         MostlyBlack(shot, {monitor.left() + kDiscCentre.x, kDiscCentre.y});
}

bool ShowOnTheLeft(const QImage& shot) { return ShowOn(shot, kLeft); }

bool AllBackground(const QImage& shot, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (shot.pixel(x, y) != kBackground.rgb()) return false;
    }
  }
  return true;
}

class TwoMonitors : public DisplayTest {
 protected:
  static void SetUpTestSuite() { StartDisplay("2048x768x24"); }

  void SetUp() override {
    DisplayTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(Arrange(Display(), true)) << "xrandr --setmonitor failed";
  }

  // With a HOME of its own and no settings beside it, so that no settings of
  // the user running the tests are read.
  std::unique_ptr<Process> Start(const std::vector<std::string>& args) {
    const std::filesystem::path home = OutputPath(TestName() + ".home");
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    return StartProgramWithSettings(Display(), "", args, TestName(),
                                    {"HOME=" + home.string(), "XDG_CONFIG_HOME"});
  }

  // A screenshot that satisfies the check, kept as `name`, or the last one
  // taken when none did in time.
  std::optional<QImage> ShotWhen(const std::string& name,
                                 const std::function<bool(const QImage&)>& check) {
    return WaitForScreenshot(Display(), OutputPath(TestName() + "." + name + ".png"), kSettles,
                             check);
  }

  // Each monitor's part of the screenshot on its own, to be looked at.
  void KeepMonitors(const QImage& shot, const std::string& name) {
    shot.copy(kLeft).save(
        QString::fromStdString(OutputPath(TestName() + "." + name + ".left.png")));
    shot.copy(kRight).save(
        QString::fromStdString(OutputPath(TestName() + "." + name + ".right.png")));
  }

  bool WaitForWindows(const std::vector<QRect>& wanted) {
    return WaitUntil(kSettles, [&] { return ProgramWindows(Display()) == wanted; });
  }

  // The rest of the X screen as it was (Xvfb's black), and no top-level
  // window of the program over the right monitor.
  void ExpectTheRightMonitorUncovered() {
    const std::optional<QImage> shot = Screenshot(Display(), TestName() + ".uncovered");
    ASSERT_TRUE(shot);
    KeepMonitors(*shot, "uncovered");
    EXPECT_EQ(shot->pixelColor(1536, 384), QColor(Qt::black)) << Describe(*shot, {1536, 384});
    for (const QRect& window : ProgramWindows(Display())) {
      EXPECT_FALSE(window.intersects(kRight)) << DescribeWindows({window});
    }
  }
};

// The show on the one monitor and the other all grey.
bool ShowAndCover(const QImage& shot, const QRect& show, const QRect& cover) {
  return shot.size() == QSize(2048, 768) && ShowOn(shot, show) && AllBackground(shot, cover);
}

bool BothShown(const QImage& shot) { return ShowAndCover(shot, kLeft, kRight); }

struct LayoutCase {
  const char* name;
  bool primary_on_the_left;
  QRect primary;
  QRect other;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class MonitorLayout : public TwoMonitors, public testing::WithParamInterface<LayoutCase> {};

// As on Windows, the saver's (0, 0) is the primary monitor's corner, which on
// X need not be the desktop's.
TEST_P(MonitorLayout, ShowOnThePrimaryAndTheOtherCoveredInTheFormsGrey) {
  const LayoutCase& c = GetParam();
  ASSERT_TRUE(Arrange(Display(), c.primary_on_the_left));
  ASSERT_TRUE(Xdotool(Display(), {"mousemove", std::to_string(c.other.left() + 376), "300"}));
  const auto saver = Start({"/s"});
  ASSERT_TRUE(WaitForSaverWindow(Display(), *saver)) << "no visible window titled Orvella_Main";
  const auto shown = [&c](const QImage& shot) { return ShowAndCover(shot, c.primary, c.other); };
  const std::optional<QImage> shot = ShotWhen("both", shown);
  ASSERT_TRUE(shot);
  KeepMonitors(*shot, "both");
  const int left = c.primary.left();
  EXPECT_TRUE(shown(*shot)) << Describe(*shot, {left + 60, 384}) << "; "
                            << Describe(*shot, {left + kDiscCentre.x, kDiscCentre.y}) << "; "
                            << Describe(*shot, {c.other.left() + 512, 384});
  // The disc is the primary monitor's: 728 across, 20 from the top, centred
  // on it, as on a screen of 1024 by 768 alone.
  for (Point p : Ring(360)) {
    p.x += left;
    EXPECT_TRUE(MostlyBlack(*shot, p)) << Describe(*shot, p);
  }
  for (Point p : Ring(368)) {
    p.x += left;
    EXPECT_TRUE(IsBackground(*shot, p)) << Describe(*shot, p);
  }
  const std::vector<std::string> saver_window = SaverWindows(Display());
  ASSERT_EQ(saver_window.size(), 1u) << "the cover is titled Orvella_Main too";
  EXPECT_EQ(Place(Display(), saver_window[0]), c.primary);
  const std::vector<QRect> windows = ProgramWindows(Display());
  EXPECT_EQ(windows, (std::vector<QRect>{kLeft, kRight})) << DescribeWindows(windows);
  EXPECT_EQ(CursorVisible(Display()), false) << "the cursor shows over the cover";
  ASSERT_TRUE(Xdotool(Display(), {"key", "x"}));
  EXPECT_EQ(saver->WaitFor(kEndsOnInput), 0) << "a key did not end the saver";
}

const LayoutCase kLayouts[] = {
    {"primary_on_the_left", true, kLeft, kRight},
    {"primary_on_the_right", false, kRight, kLeft},
};

INSTANTIATE_TEST_SUITE_P(Cases, MonitorLayout, testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

// One monitor left: nothing but the saver's own window, the rest of the X
// screen as it was (Xvfb's black); the saver comes and goes as ever.
TEST_F(TwoMonitors, CoverComesAndGoesWithTheMonitor) {
  ASSERT_TRUE(UnplugTheRightMonitor(Display()));
  ASSERT_TRUE(Xdotool(Display(), {"mousemove", "400", "300"}));
  const auto saver = Start({"/s"});
  ASSERT_TRUE(WaitForSaverWindow(Display(), *saver)) << "no visible window titled Orvella_Main";
  const std::optional<QImage> alone = ShotWhen("alone", ShowOnTheLeft);
  ASSERT_TRUE(alone && ShowOnTheLeft(*alone));
  KeepMonitors(*alone, "alone");
  EXPECT_EQ(alone->pixelColor(1536, 384), QColor(Qt::black)) << Describe(*alone, {1536, 384});
  EXPECT_EQ(ProgramWindows(Display()), std::vector<QRect>{kLeft})
      << DescribeWindows(ProgramWindows(Display()));

  ASSERT_TRUE(PlugInTheRightMonitor(Display()));
  EXPECT_TRUE(WaitForWindows({kLeft, kRight})) << DescribeWindows(ProgramWindows(Display()));
  const std::optional<QImage> plugged = ShotWhen("plugged", BothShown);
  ASSERT_TRUE(plugged);
  KeepMonitors(*plugged, "plugged");
  EXPECT_TRUE(AllBackground(*plugged, kRight)) << Describe(*plugged, {1536, 384});

  ASSERT_TRUE(UnplugTheRightMonitor(Display()));
  EXPECT_TRUE(WaitForWindows({kLeft})) << DescribeWindows(ProgramWindows(Display()));
  EXPECT_TRUE(saver->Running());
  ASSERT_TRUE(Xdotool(Display(), {"key", "x"}));
  EXPECT_EQ(saver->WaitFor(kEndsOnInput), 0) << "a key did not end the saver";
}

// The primary on the right unplugged: the X server makes a monitor of the
// whole output, over both halves, and Qt takes the left monitor for the
// primary. The show moves there, and the cover of the output's monitor
// leaves it in sight.
TEST_F(TwoMonitors, ShowFollowsThePrimaryWhenItIsUnplugged) {
  ASSERT_TRUE(Arrange(Display(), false));
  ASSERT_TRUE(Xdotool(Display(), {"mousemove", "400", "300"}));
  const auto saver = Start({"/s"});
  ASSERT_TRUE(WaitForSaverWindow(Display(), *saver)) << "no visible window titled Orvella_Main";
  const auto on_the_right = [](const QImage& shot) { return ShowAndCover(shot, kRight, kLeft); };
  const std::optional<QImage> before = ShotWhen("before", on_the_right);
  ASSERT_TRUE(before && on_the_right(*before)) << "the show did not come up on the right";

  ASSERT_TRUE(UnplugTheRightMonitor(Display()));
  const std::optional<QImage> after = ShotWhen("after", BothShown);
  ASSERT_TRUE(after);
  KeepMonitors(*after, "after");
  EXPECT_TRUE(BothShown(*after)) << Describe(*after, {60, 384}) << "; "
                                 << Describe(*after, {kDiscCentre.x, kDiscCentre.y}) << "; "
                                 << Describe(*after, {1536, 384});
  for (const Point p : Ring(360)) EXPECT_TRUE(MostlyBlack(*after, p)) << Describe(*after, p);
  const std::vector<std::string> saver_window = SaverWindows(Display());
  ASSERT_EQ(saver_window.size(), 1u);
  EXPECT_EQ(Place(Display(), saver_window[0]), kLeft);
  EXPECT_TRUE(saver->Running());
  ASSERT_TRUE(Xdotool(Display(), {"key", "x"}));
  EXPECT_EQ(saver->WaitFor(kEndsOnInput), 0) << "a key did not end the saver";
}

// The dialog and the preview are no saver: the other monitor stays as it was.
TEST_F(TwoMonitors, SettingsDialogCoversNothing) {
  ASSERT_TRUE(Xdotool(Display(), {"mousemove", "400", "300"}));
  const auto dialog = Start({"/c"});
  const std::optional<std::string> window = WaitForVisibleWindow(Display(), kDialogTitle, *dialog);
  ASSERT_TRUE(window) << "no visible window titled Orvellaの設定";
  ASSERT_TRUE(WaitUntilDialogDrawn(Display(), WindowPlace(Display(), *window), TestName()))
      << "the dialog was not drawn";
  ExpectTheRightMonitorUncovered();
}

TEST_F(TwoMonitors, PreviewCoversNothing) {
  const HostWindow host(Display(), QRect(100, 100, 200, 150));
  ASSERT_TRUE(host.Open());
  const auto preview = Start({"/p", host.Id()});
  ASSERT_TRUE(host.WaitForChild({200, 150}, kSettles, NotTheHostsWhite))
      << "no preview in the host";
  ExpectTheRightMonitorUncovered();
}

struct MonitorInputCase {
  const char* name;
  std::vector<std::string> args;
  // Where the pointer rests when the saver starts.
  Point rest;
  std::vector<Command> input;
  bool ends;
};

void PrintTo(const MonitorInputCase& c, std::ostream* os) { *os << c.name; }

class InputOnTheOtherMonitor : public TwoMonitors,
                               public testing::WithParamInterface<MonitorInputCase> {};

TEST_P(InputOnTheOtherMonitor, EndsTheSaverOrNot) {
  const MonitorInputCase& c = GetParam();
  ASSERT_TRUE(
      Xdotool(Display(), {"mousemove", std::to_string(c.rest.x), std::to_string(c.rest.y)}));
  const auto saver = Start(c.args);
  ASSERT_TRUE(WaitForSaverWindow(Display(), *saver)) << "no visible window titled Orvella_Main";
  const std::optional<QImage> shot = ShotWhen("covered", BothShown);
  ASSERT_TRUE(shot && BothShown(*shot)) << "the show and the cover did not come up";
  for (const Command& command : c.input) {
    ASSERT_TRUE(Xdotool(Display(), command)) << "xdotool " << testing::PrintToString(command);
    // Several frames apart, so that each move reaches the saver on its own.
    SleepFor(milliseconds(300));
  }
  if (c.ends) {
    EXPECT_EQ(saver->WaitFor(kEndsOnInput), 0) << "the saver did not end";
    return;
  }
  EXPECT_FALSE(saver->WaitFor(milliseconds(1500))) << "the saver ended";
  ASSERT_TRUE(Xdotool(Display(), {"key", "x"}));
  EXPECT_EQ(saver->WaitFor(kEndsOnInput), 0) << "a key did not end the saver";
}

// The moves of each case mean the same whichever position the saver takes as
// the first one seen, the resting one or the first move's.
const MonitorInputCase kMonitorInput[] = {
    {"key", {"/s"}, {1400, 300}, {{"key", "x"}}, true},
    {"left_click", {"/s"}, {1400, 300}, {{"click", "1"}}, true},
    {"right_click", {"/s"}, {1400, 300}, {{"click", "3"}}, true},
    {"diagonal_move",
     {"/s"},
     {1400, 300},
     {{"mousemove", "1450", "350"}, {"mousemove", "1550", "450"}},
     true},
    // From beside the disc on the left monitor onto the right one.
    {"diagonal_move_across",
     {"/s"},
     {1400, 300},
     {{"mousemove", "900", "350"}, {"mousemove", "1500", "450"}},
     true},
    {"horizontal_moves",
     {"/s"},
     {1400, 300},
     {{"mousemove", "1500", "300"}, {"mousemove", "1600", "300"}, {"mousemove", "1450", "300"}},
     false},
    {"vertical_moves",
     {"/s"},
     {1400, 300},
     {{"mousemove", "1400", "400"}, {"mousemove", "1400", "500"}, {"mousemove", "1400", "350"}},
     false},
    {"no_switch_diagonal_moves",
     {},
     {1400, 300},
     {{"mousemove", "1450", "350"}, {"mousemove", "1550", "450"}, {"mousemove", "1300", "200"}},
     false},
    {"no_switch_click", {}, {1400, 300}, {{"click", "1"}}, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, InputOnTheOtherMonitor, testing::ValuesIn(kMonitorInput),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
