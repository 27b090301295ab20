// The program as Debian's XScreenSaver runs it: installed into a prefix of
// the test's own by the build's install rules, chosen in the ~/.xscreensaver
// of a HOME of the test's own by the name and command its description gives,
// and found by XScreenSaver through the link in the hacks' folder. Activated
// by xscreensaver-command, it shows the disc and the tour on the whole screen,
// and takes every option the description offers to XScreenSaver's settings.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "display_test.h"
#include "program.h"
#include "screen.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr milliseconds kInstalls{60000};
constexpr milliseconds kToolTimeout{5000};
constexpr milliseconds kDaemonAnswers{15000};
constexpr milliseconds kTourNamesAPlanet{20000};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class XScreenSaverHost : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* tool : {"xscreensaver", "xscreensaver-command"}) {
      if (!OnPath(tool))
        GTEST_SKIP() << "not installed: " << tool << " (bash scripts/deps.sh test)";
    }
    // XScreenSaver runs no hack as root: the test then runs it as nobody, who
    // must reach the prefix and the HOME wherever the checkout lies (under a
    // 0700 /root, or a folder of mktemp's).
    std::string place = "/tmp/orvella-xscreensaver-XXXXXX";
    ASSERT_NE(mkdtemp(place.data()), nullptr) << "no folder under /tmp";
    place_ = place;
    fs::permissions(place_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    prefix_ = place_ / "prefix";
    home_ = place_ / "home";
    fs::create_directories(home_);
    // Where nobody keeps its files.
    fs::permissions(home_, fs::perms::all);
    const ToolResult installed = RunTool(
        {"cmake", "--install", ORVELLA_BUILD_DIR, "--prefix", prefix_.string()}, {}, kInstalls);
    ASSERT_EQ(installed.exit_code, 0) << installed.output;
  }

  void TearDown() override {
    if (daemon_ && daemon_->Running()) Command({"-exit"});
    daemon_.reset();
    std::error_code ignored;
    if (!place_.empty()) fs::remove_all(place_, ignored);
  }

  // The hack's name and command line, as its description gives them.
  std::pair<std::string, std::string> HackFromDescription() const {
    const std::string xml = ReadFile(prefix_ / "share/xscreensaver/config/orvella.xml");
    std::smatch name;
    std::smatch command;
    EXPECT_TRUE(std::regex_search(xml, name, std::regex("<screensaver name=\"([^\"]+)\"")));
    EXPECT_TRUE(std::regex_search(xml, command, std::regex("<command arg=\"([^\"]+)\"/>")));
    return {name[1], name[1].str() + " " + command[1].str()};
  }

  // The arguments the description's options give when set and when unset.
  std::vector<std::string> OptionsFromDescription() const {
    const std::string xml = ReadFile(prefix_ / "share/xscreensaver/config/orvella.xml");
    const std::regex argument("arg-(set|unset)=\"([^\"]+)\"");
    std::vector<std::string> options;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), argument);
         it != std::sregex_iterator(); ++it) {
      options.push_back((*it)[2]);
    }
    return options;
  }

  // Only this hack, chosen; no fading, no locking, no splash screen.
  void ChooseTheHack(const std::string& label, const std::string& command) const {
    const fs::path file = home_ / ".xscreensaver";
    std::ofstream(file) << "mode: one\nselected: 0\nlock: False\nfade: False\nunfade: False\n"
                           "splash: False\nprograms: \\\n  \""
                        << label << "\" " << command << " \\n\\\n\n";
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::others_read |
                              fs::perms::others_write);
  }

  EnvOverrides Env() const {
    EnvOverrides env = Display().Env();
    const char* path = std::getenv("PATH");
    env.insert(env.end(), {"HOME=" + home_.string(), "XDG_CONFIG_HOME", "XSCREENSAVER_WINDOW",
                           "PATH=" + (prefix_ / "libexec/xscreensaver").string() + ":" +
                               (path ? path : "/usr/bin:/bin")});
    return env;
  }

  void StartDaemon() {
    std::vector<std::string> argv;
    if (geteuid() == 0) argv = {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"};
    argv.insert(argv.end(), {"xscreensaver", "-no-splash", "-verbose"});
    daemon_ = std::make_unique<Process>(argv, Env(), Log());
    ASSERT_TRUE(daemon_->Started());
    ASSERT_TRUE(WaitUntil(kDaemonAnswers, [&] { return Command({"-time"}); }))
        << "xscreensaver did not answer; see " << Log();
  }

  bool Command(const std::vector<std::string>& args) const {
    std::vector<std::string> argv{"xscreensaver-command"};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunTool(argv, Env(), kToolTimeout).exit_code == 0;
  }

  std::string Log() const { return OutputPath(TestName() + ".log"); }

  fs::path place_;
  fs::path prefix_;
  fs::path home_;
  std::unique_ptr<Process> daemon_;
};

TEST_F(XScreenSaverHost, RunsTheHackFromItsListAndShowsTheDiscAndTheTour) {
  const auto [name, command] = HackFromDescription();
  EXPECT_EQ(command, "orvella -root");
  ChooseTheHack("Orvella", command);
  StartDaemon();
  ASSERT_TRUE(Command({"-activate"}));

  // It tells of every hack it starts, writing the switches with two dashes.
  const std::regex forked("forked \"" + name + " --root\" in pid [0-9]+ on window 0x");
  EXPECT_TRUE(WaitUntil(kDaemonAnswers, [&] { return std::regex_search(ReadFile(Log()), forked); }))
      << "xscreensaver did not run " << command << "; see " << Log();

  std::optional<QImage> shot;
  int yellow = 0;
  EXPECT_TRUE(WaitUntil(kTourNamesAPlanet, [&] {
    shot = Screenshot(Display(), TestName());
    yellow = shot ? Count(*shot, kNameBand, Yellow) : 0;
    return yellow > 20;
  })) << "no planet's name came up";
  ASSERT_TRUE(shot);
  EXPECT_TRUE(IsBackground(*shot, {60, 384})) << Describe(*shot, {60, 384});
  EXPECT_TRUE(IsBackground(*shot, {152, 24})) << "the disc's corner, outside the circle";
  for (const Point p : Ring(350)) EXPECT_TRUE(MostlyBlack(*shot, p)) << Describe(*shot, p);
  EXPECT_TRUE(IsBackground(*shot, {512, 10})) << "above the disc";
}

// The frame rate and the ticker's switch, as the settings panel adds them:
// the hack runs with them, its frame rate in the bottom left corner.
TEST_F(XScreenSaverHost, RunsTheHackWithEveryOptionOfItsDescription) {
  const auto [name, command] = HackFromDescription();
  const std::vector<std::string> options = OptionsFromDescription();
  EXPECT_EQ(options, (std::vector<std::string>{"--no-facts", "--fps"}));
  std::string with_options = command;
  for (const std::string& option : options) with_options += " " + option;
  ChooseTheHack("Orvella", with_options);
  StartDaemon();
  ASSERT_TRUE(Command({"-activate"}));

  // It writes the first switch with one dash or two.
  const std::regex forked("forked \"" + name + " --?root --no-facts --fps\" in pid [0-9]+");
  EXPECT_TRUE(WaitUntil(kDaemonAnswers, [&] { return std::regex_search(ReadFile(Log()), forked); }))
      << "xscreensaver did not run " << with_options << "; see " << Log();
  std::optional<QImage> shot;
  EXPECT_TRUE(WaitUntil(kTourNamesAPlanet, [&] {
    shot = Screenshot(Display(), TestName());
    return shot && Count(*shot, kNameBand, Yellow) > 20 &&
           Count(*shot, QRect(0, 728, 140, 40), White) > 40;
  })) << "no planet's name and frame rate came up";
  EXPECT_EQ(ReadFile(Log()).find("unrecognised option"), std::string::npos) << Log();
}

}  // namespace
}  // namespace e2e
