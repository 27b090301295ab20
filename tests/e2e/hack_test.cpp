// The program as an XScreenSaver hack: the whole show inside a window the
// test makes as a host would, at that window's size and again at a new one,
// input left alone, two at once and only one of them playing the music, a
// window that is not there or an option it does not know refused with a
// message, the frame rate drawn on request, the planet facts switched on or
// off over the settings, and SIGTERM ending it and its music at once. Each run has a HOME
// of its own, so that no settings of the user's are read.
#include <signal.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "display_test.h"
#include "host_window.h"
#include "program.h"
#include "screen.h"
#include "toolkit/mci/tests/sound_files.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
namespace sound = tk::mci::testing;

constexpr milliseconds kHackAppears{10000};
// A new size is seen within a quarter of a second, kept for another, and the
// program starts again.
constexpr milliseconds kResizeFollowed{kHackAppears};
#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build's program checks its heap for leaks before it ends.
constexpr milliseconds kSigtermEnds{2000};
#else
constexpr milliseconds kSigtermEnds{100};
#endif

std::string Hex(const HostWindow& host) {
  std::ostringstream text;
  text << "0x" << std::hex << std::stoul(host.Id());
  return text.str();
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the last 0.3 s the hack has written sounds like, once it is the 440 Hz
// tone of the tests' music file; as last heard when it did not come.
sound::Heard HeardOnceTheToneComes(const std::string& output) {
  constexpr long kListened = 44100 * 3 / 10;
  sound::Heard heard{};
  WaitUntil(kHackAppears, [&] {
    const long frames = sound::WrittenFrames(output);
    if (frames < kListened) return false;
    heard = sound::Listen(sound::WrittenSamples(output, frames - kListened));
    return std::abs(heard.hertz - 440) < 440 * 0.03 && heard.loudness > 5000;
  });
  return heard;
}

// A host of fewer rows than this shows the show of a screen of this many
// rows and the host's shape, scaled down.
constexpr int kLeastRows = 480;

// The host's pixels a pixel of the show takes.
double ScaleIn(const QRect& host) {
  return host.height() < kLeastRows ? static_cast<double>(host.height()) / kLeastRows : 1;
}

int Scaled(double layout, const QRect& host) {
  return static_cast<int>(std::lround(layout * ScaleIn(host)));
}

// The saver's screen in the host, laid out on the host's own size or, in a
// small host, on kLeastRows rows: the dark grey form, the black disc the
// rows less 40 across, centred 20 pixels below the top, clipped to a circle.
void ExpectShowInside(const QImage& shot, const QRect& host) {
  const double scale = ScaleIn(host);
  const double rows = host.height() / scale;
  const double columns = host.width() / scale;
  const int disc = Scaled(rows - 40, host);
  const int left = host.x() + Scaled((columns - (rows - 40)) / 2, host);
  const int top = host.y() + Scaled(20, host);
  const int radius = disc / 2;
  const Point centre{left + radius, top + radius};
  for (const Point p :
       {Point{host.x() + 2, host.y() + 2}, Point{left - 4, centre.y},
        Point{left + disc + 4, centre.y}, Point{centre.x, top - 4}, Point{centre.x, top + disc + 4},
        Point{left + 4, top + 4}, Point{host.right() - 2, host.bottom() - 2}}) {
    EXPECT_TRUE(IsBackground(shot, p))
        << Describe(shot, p) << " in " << host.width() << "x" << host.height();
  }
  // Inside the disc's edge, beyond any planet picture.
  for (const Point p : {Point{left + 5, centre.y}, Point{left + disc - 5, centre.y},
                        Point{centre.x, top + 5}, Point{centre.x, top + disc - 5}}) {
    EXPECT_TRUE(MostlyBlack(shot, p))
        << Describe(shot, p) << " in " << host.width() << "x" << host.height();
  }
}

class Hack : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    if (IsSkipped()) return;
    home_ = OutputPath(TestName() + ".home");
    fs::remove_all(home_);
    fs::create_directories(home_);
  }

  // The program under a host: a HOME of the test's own, and the host's
  // variable only where the case gives it.
  std::unique_ptr<Process> StartHack(const std::vector<std::string>& args,
                                     const EnvOverrides& env = {}, const std::string& log = "") {
    std::vector<std::string> argv{ORVELLA_PROGRAM};
    argv.insert(argv.end(), args.begin(), args.end());
    EnvOverrides all = Display().Env();
    all.insert(all.end(), {"HOME=" + home_, "XDG_CONFIG_HOME", "XSCREENSAVER_WINDOW"});
    all.insert(all.end(), env.begin(), env.end());
    // The log is appended to: what an earlier run wrote must not be read as this one's.
    fs::remove(LogPath(log));
    auto hack = std::make_unique<Process>(argv, all, LogPath(log));
    EXPECT_TRUE(hack->Started());
    return hack;
  }

  // The program in the host's window, named after the case's arguments, once
  // its show fills the window.
  std::unique_ptr<Process> StartInHost(const HostWindow& host, const QSize& size,
                                       std::vector<std::string> args) {
    args.insert(args.end(), {"-window-id", host.Id()});
    auto hack = StartHack(args);
    EXPECT_TRUE(host.WaitForChild(size, kHackAppears));
    return hack;
  }

  std::string LogPath(const std::string& log) const {
    return OutputPath(TestName() + log + ".log");
  }

  void WriteSettings(const std::string& ini) const {
    fs::create_directories(home_ + "/.config/orvella");
    std::ofstream(home_ + "/.config/orvella/Orvella.ini", std::ios::binary) << ini;
  }

  // The show, not a still picture: the planet's name comes up in yellow at
  // the host's top left as the first planet arrives.
  void ExpectTheTour(const QRect& host) {
    const QRect name_band(host.x(), host.y() + 16, std::min(400, host.width()), 16);
    const std::optional<QImage> shot =
        WaitForScreenshot(Display(), OutputPath(TestName() + "_named.png"), milliseconds(20000),
                          [&](const QImage& s) { return Count(s, name_band, Yellow) > 20; });
    ASSERT_TRUE(shot);
    EXPECT_GT(Count(*shot, name_band, Yellow), 20) << "no planet's name came up";
  }

  std::string home_;
};

TEST_F(Hack, DrawsTheShowIntoTheWindowAtItsSizeAndFollowsANewSize) {
  const QRect place(100, 100, 640, 480);
  HostWindow host(Display(), place);
  ASSERT_TRUE(host.Open());
  const auto hack = StartHack({"-window-id", host.Id()});
  ASSERT_EQ(host.WaitForChild(place.size(), kHackAppears), QRect(0, 0, 640, 480));
  std::optional<QImage> shot = Screenshot(Display(), TestName() + "_640x480");
  ASSERT_TRUE(shot);
  ExpectShowInside(*shot, place);
  ExpectTheTour(place);

  host.Resize(800, 600);
  ASSERT_EQ(host.WaitForChild({800, 600}, kResizeFollowed), QRect(0, 0, 800, 600));
  shot = Screenshot(Display(), TestName() + "_800x600");
  ASSERT_TRUE(shot);
  ExpectShowInside(*shot, {place.topLeft(), QSize(800, 600)});
  // The same process, which is how the host knows its hack.
  EXPECT_TRUE(hack->Running());
}

// Caption text scaled down to a few pixels keeps little of its full colour.
bool Yellowish(QColor c) { return c.red() > 120 && c.green() > 120 && c.blue() < 80; }
bool Whitish(QColor c) { return c.red() > 80 && c.green() > 80 && c.blue() > 80; }

struct PaneCase {
  const char* name;
  QRect place;
};

void PrintTo(const PaneCase& c, std::ostream* os) { *os << c.name; }

class HackInASmallPane : public Hack, public testing::WithParamInterface<PaneCase> {};

// A settings panel's preview pane: the screen's show at a size that holds
// the planet inside the disc and the name on the form, drawn down into it.
TEST_P(HackInASmallPane, ShowsTheShowOfA480RowScreenScaledDown) {
  const QRect& place = GetParam().place;
  HostWindow host(Display(), place);
  ASSERT_TRUE(host.Open());
  const auto hack = StartHack({"-window-id", host.Id()});
  ASSERT_EQ(host.WaitForChild(place.size(), kHackAppears), QRect(QPoint(0, 0), place.size()));
  // The fact lines crawl in once the planet has grown to its full size.
  const QRect ticker(place.x(), place.y(), place.width(), Scaled(15, place));
  std::optional<QImage> shot;
  ASSERT_TRUE(WaitUntil(milliseconds(25000), [&] {
    shot = Screenshot(Display(), TestName() + "_shown");
    return shot && Count(*shot, ticker, Whitish) > 3;
  })) << "the fact lines did not come up";
  shot->copy(place).save(QString::fromStdString(OutputPath(TestName() + "_pane.png")));
  ExpectShowInside(*shot, place);
  const Point centre{place.x() + place.width() / 2, place.y() + Scaled(240, place)};
  EXPECT_FALSE(MostlyBlack(*shot, centre))
      << "no planet at the centre: " << Describe(*shot, centre);

  // The name whole on the form's grey: after its last column neither the
  // disc's square nor the pane's edge.
  const QRect name(place.x(), place.y() + Scaled(16, place), place.width(), Scaled(16, place));
  const std::optional<int> last = [&]() -> std::optional<int> {
    for (int x = name.right(); x >= name.left(); --x) {
      if (Count(*shot, QRect(x, name.top(), 1, name.height()), Yellowish) > 0) return x;
    }
    return std::nullopt;
  }();
  ASSERT_TRUE(last) << "no name";
  EXPECT_GT(*last - place.x(), Scaled(40, place)) << "the name is cut short";
  EXPECT_LT(*last + 3, name.right()) << "the name runs into the pane's edge";
  const auto black = [](QColor c) { return c == Qt::black; };
  EXPECT_EQ(Count(*shot, QRect(*last + 1, name.top(), 3, name.height()), black), 0)
      << "the name ends on black: " << Describe(*shot, {*last + 1, name.top() + 2});
}

INSTANTIATE_TEST_SUITE_P(Panes, HackInASmallPane,
                         testing::Values(PaneCase{"pane_200x150", {100, 100, 200, 150}},
                                         PaneCase{"pane_400x300", {100, 100, 400, 300}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct NamingCase {
  const char* name;
  std::function<std::vector<std::string>(const HostWindow&)> args;
  std::function<EnvOverrides(const HostWindow&)> env;
};

void PrintTo(const NamingCase& c, std::ostream* os) { *os << c.name; }

class HackWindowNamed : public Hack, public testing::WithParamInterface<NamingCase> {};

TEST_P(HackWindowNamed, RunsTheShowInIt) {
  const QRect place(200, 150, 400, 300);
  HostWindow host(Display(), place);
  ASSERT_TRUE(host.Open());
  const auto hack = StartHack(GetParam().args(host), GetParam().env(host));
  ASSERT_EQ(host.WaitForChild(place.size(), kHackAppears), QRect(0, 0, 400, 300));
  const std::optional<QImage> shot = Screenshot(Display(), TestName());
  ASSERT_TRUE(shot);
  ExpectShowInside(*shot, place);
}

const auto kNoArguments = [](const HostWindow&) { return std::vector<std::string>{}; };
const auto kNoVariable = [](const HostWindow&) { return EnvOverrides{}; };
const auto kVariable = [](const HostWindow& host) {
  return EnvOverrides{"XSCREENSAVER_WINDOW=" + Hex(host)};
};

INSTANTIATE_TEST_SUITE_P(
    Ways, HackWindowNamed,
    testing::Values(NamingCase{"window_id_hex",
                               [](const HostWindow& host) {
                                 return std::vector<std::string>{"-window-id", Hex(host)};
                               },
                               kNoVariable},
                    NamingCase{"double_dash_window_id",
                               [](const HostWindow& host) {
                                 return std::vector<std::string>{"--window-id", host.Id()};
                               },
                               kNoVariable},
                    NamingCase{"root_in_the_hosts_variable",
                               [](const HostWindow&) { return std::vector<std::string>{"-root"}; },
                               kVariable},
                    NamingCase{"double_dash_root_in_the_hosts_variable",
                               [](const HostWindow&) { return std::vector<std::string>{"--root"}; },
                               kVariable},
                    NamingCase{"the_hosts_variable_alone", kNoArguments, kVariable},
                    // As XScreenSaver's settings run the hack in their preview pane.
                    NamingCase{"root_window_id_and_variable",
                               [](const HostWindow& host) {
                                 return std::vector<std::string>{"-root", "--window-id", Hex(host)};
                               },
                               kVariable}),
    [](const auto& info) { return std::string(info.param.name); });

// Without the host's variable, -root is the whole screen.
TEST_F(Hack, RootAloneIsTheScreen) {
  const auto hack = StartHack({"-root"});
  ASSERT_TRUE(WaitForSaverWindow(Display(), *hack));
  const std::optional<QImage> shot = WaitForFirstFrames(Display(), TestName());
  ASSERT_TRUE(shot) << "no first frames";
  ExpectShowInside(*shot, {0, 0, 1024, 768});
}

TEST_F(Hack, InputLeavesItRunning) {
  const QRect place(0, 0, 1024, 768);
  HostWindow host(Display(), place);
  ASSERT_TRUE(host.Open());
  const auto hack = StartHack({"-window-id", host.Id()});
  ASSERT_TRUE(host.WaitForChild(place.size(), kHackAppears));
  for (const std::vector<std::string>& command :
       {std::vector<std::string>{"mousemove", "500", "380"},
        {"mousemove", "300", "200"},
        {"click", "1"},
        {"mousemove", "60", "380"},
        {"click", "3"},
        {"key", "a"},
        {"key", "Escape"},
        {"key", "space"},
        {"mousemove", "700", "600"}}) {
    ASSERT_TRUE(Xdotool(Display(), command)) << testing::PrintToString(command);
  }
  EXPECT_FALSE(hack->WaitFor(milliseconds(1500)));
  const std::optional<QImage> shot = Screenshot(Display(), TestName());
  ASSERT_TRUE(shot);
  ExpectShowInside(*shot, place);
}

// A host runs one hack a monitor and one more in its preview pane.
TEST_F(Hack, TwoAtOnceBothRun) {
  const QRect left(0, 0, 500, 380);
  const QRect right(520, 380, 480, 360);
  HostWindow first(Display(), left);
  HostWindow second(Display(), right);
  ASSERT_TRUE(first.Open() && second.Open());
  const auto one = StartHack({"-window-id", first.Id()}, {}, ".first");
  const auto two = StartHack({"-window-id", second.Id()}, {}, ".second");
  ASSERT_TRUE(first.WaitForChild(left.size(), kHackAppears));
  ASSERT_TRUE(second.WaitForChild(right.size(), kHackAppears));
  const std::optional<QImage> shot = Screenshot(Display(), TestName());
  ASSERT_TRUE(shot);
  ExpectShowInside(*shot, left);
  ExpectShowInside(*shot, right);
  EXPECT_TRUE(one->Running());
  EXPECT_TRUE(two->Running());
}

TEST_F(Hack, EndsWithItsWindow) {
  HostWindow host(Display(), {100, 100, 320, 240});
  ASSERT_TRUE(host.Open());
  const auto hack = StartHack({"-window-id", host.Id()});
  ASSERT_TRUE(host.WaitForChild({320, 240}, kHackAppears));
  host.Destroy();
  EXPECT_EQ(hack->WaitFor(kEndsAtOnce), 0);
}

TEST_F(Hack, SigtermEndsItAndItsMusicAtOnce) {
  const std::string missing = sound::MissingSoundTools();
  if (!missing.empty()) GTEST_SKIP() << "not installed: " << missing;
  const std::string tone = home_ + "/tone.wav";
  sound::MakeWave(tone, {{440, 30}});
  WriteSettings("[Section]\r\nBGM区分=2\r\nBGMﾌｧｲﾙ=" + tone + "\r\n");
  const std::string output = OutputPath(TestName() + ".raw");
  fs::remove(output);
  HostWindow host(Display(), {100, 100, 640, 480});
  ASSERT_TRUE(host.Open());
  const auto hack =
      StartHack({"-window-id", host.Id()}, {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + output});
  ASSERT_TRUE(host.WaitForChild({640, 480}, kHackAppears));
  const sound::Heard heard = HeardOnceTheToneComes(output);
  EXPECT_NEAR(heard.hertz, 440, 440 * 0.03);
  EXPECT_GT(heard.loudness, 5000);

  hack->Signal(SIGTERM);
  EXPECT_EQ(hack->WaitFor(kSigtermEnds), 0) << "not ended within " << kSigtermEnds.count() << " ms";
  ASSERT_TRUE(hack->WaitFor(kEndsAtOnce));
  const long at_end = sound::WrittenFrames(output);
  // Nothing more is to be written: time for some if the music played on.
  SleepFor(milliseconds(600));
  EXPECT_EQ(sound::WrittenFrames(output), at_end) << "the music played on";
}

// A host runs one hack a monitor: the first plays the music, the second
// shows the show without loading the sound libraries, and stays silent when
// the first one ends and the music with it.
TEST_F(Hack, OfTwoWithMusicOnlyTheFirstPlaysIt) {
  const std::string missing = sound::MissingSoundTools();
  if (!missing.empty()) GTEST_SKIP() << "not installed: " << missing;
  const std::string tone = home_ + "/tone.wav";
  sound::MakeWave(tone, {{440, 30}});
  WriteSettings("[Section]\r\nBGM区分=2\r\nBGMﾌｧｲﾙ=" + tone + "\r\n");
  const std::string first_output = OutputPath(TestName() + ".first.raw");
  const std::string second_output = OutputPath(TestName() + ".second.raw");
  fs::remove(first_output);
  fs::remove(second_output);
  const QRect left(0, 0, 500, 380);
  const QRect right(520, 380, 480, 360);
  HostWindow first(Display(), left);
  HostWindow second(Display(), right);
  ASSERT_TRUE(first.Open() && second.Open());
  const auto one =
      StartHack({"-root", "-window-id", first.Id()},
                {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + first_output}, ".first");
  ASSERT_TRUE(first.WaitForChild(left.size(), kHackAppears));
  ASSERT_TRUE(WaitUntil(kHackAppears, [&] { return one->HasMapped("/libSDL2_mixer-2.0.so"); }));
  const auto two =
      StartHack({"-root", "-window-id", second.Id()},
                {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + second_output}, ".second");
  ASSERT_TRUE(second.WaitForChild(right.size(), kHackAppears));
  const sound::Heard heard = HeardOnceTheToneComes(first_output);
  EXPECT_NEAR(heard.hertz, 440, 440 * 0.03);
  EXPECT_GT(heard.loudness, 5000);
  const std::optional<QImage> shot = Screenshot(Display(), TestName());
  ASSERT_TRUE(shot);
  ExpectShowInside(*shot, right);
  for (const char* library : {"/libSDL2", "/libcdio"}) {
    EXPECT_FALSE(two->HasMapped(library)) << library;
  }
  EXPECT_FALSE(fs::exists(second_output));

  one->Signal(SIGTERM);
  ASSERT_TRUE(one->WaitFor(kEndsAtOnce));
  const long at_end = sound::WrittenFrames(first_output);
  // Nothing more is to be written, and the second is to take up no music.
  SleepFor(milliseconds(1500));
  EXPECT_EQ(sound::WrittenFrames(first_output), at_end) << "the music played on";
  EXPECT_TRUE(two->Running());
  EXPECT_FALSE(two->HasMapped("/libSDL2"));
  EXPECT_FALSE(fs::exists(second_output));
}

// Of the frame rate and the load, white on black in the bottom left corner:
// the white pixels there.
int FpsTextPixels(const QImage& shot, const QRect& host) {
  return Count(shot, QRect(host.x(), host.bottom() - 40, 140, 40), White);
}

struct FpsCase {
  const char* name;
  std::vector<std::string> args;
  bool drawn;
};

void PrintTo(const FpsCase& c, std::ostream* os) { *os << c.name; }

class HackFps : public Hack, public testing::WithParamInterface<FpsCase> {};

TEST_P(HackFps, DrawsTheFrameRateInTheBottomLeftCornerWhenAskedFor) {
  const QRect place(100, 100, 640, 480);
  HostWindow host(Display(), place);
  ASSERT_TRUE(host.Open());
  const auto hack = StartInHost(host, place.size(), GetParam().args);
  // It is renewed once a second: there after two at the latest, or not at all.
  const std::optional<QImage> shot =
      WaitForScreenshot(Display(), OutputPath(TestName() + ".png"), milliseconds(2500),
                        [&](const QImage& s) { return FpsTextPixels(s, place) > 40; });
  ASSERT_TRUE(shot);
  if (GetParam().drawn) {
    EXPECT_GT(FpsTextPixels(*shot, place), 40);
  } else {
    EXPECT_EQ(FpsTextPixels(*shot, place), 0);
  }
  EXPECT_TRUE(IsBackground(*shot, {place.right() - 2, place.bottom() - 2}));
  EXPECT_TRUE(hack->Running());
}

INSTANTIATE_TEST_SUITE_P(Options, HackFps,
                         testing::Values(FpsCase{"fps", {"-root", "-fps"}, true},
                                         FpsCase{"double_dash_fps", {"--root", "--fps"}, true},
                                         FpsCase{"fps_then_no_fps", {"-fps", "-no-fps"}, false},
                                         FpsCase{"none", {"-root"}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FactsCase {
  const char* name;
  const char* data_mode;  // the settings' 惑星ﾃﾞｰﾀ
  std::vector<std::string> args;
  bool ticker;
};

void PrintTo(const FactsCase& c, std::ostream* os) { *os << c.name; }

class HackFacts : public Hack, public testing::WithParamInterface<FactsCase> {};

// The ticker crawls across the top once the first planet has arrived, some
// twelve seconds in; without it the planet leaves and the next arrives.
TEST_P(HackFacts, ShowsTheTickerAsTheCommandLineSaysOverTheSettings) {
  WriteSettings(std::string("[Section]\r\n惑星ﾃﾞｰﾀ=") + GetParam().data_mode + "\r\n");
  const QRect place(0, 0, 1024, 768);
  HostWindow host(Display(), place);
  ASSERT_TRUE(host.Open());
  const auto hack = StartInHost(host, place.size(), GetParam().args);
  const auto ticker = [](const QImage& shot) {
    return LeftmostColumn(shot, kTickerBand, White).has_value();
  };
  const std::optional<QImage> shot =
      WaitForScreenshot(Display(), OutputPath(TestName() + ".png"), milliseconds(24000), ticker);
  ASSERT_TRUE(shot);
  EXPECT_EQ(ticker(*shot), GetParam().ticker);
  EXPECT_TRUE(hack->Running());
}

INSTANTIATE_TEST_SUITE_P(
    Options, HackFacts,
    testing::Values(FactsCase{"no_facts_over_facts_on", " 1", {"-root", "-no-facts"}, false},
                    FactsCase{"facts_over_facts_off", " 0", {"-root", "--facts"}, true},
                    FactsCase{"settings_alone_off", " 0", {"-root"}, false},
                    FactsCase{"the_last_wins", " 0", {"-no-facts", "-facts"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadWindowCase {
  const char* name;
  std::vector<std::string> args;
  EnvOverrides env;
  const char* message;
};

void PrintTo(const BadWindowCase& c, std::ostream* os) { *os << c.name; }

class HackOfNoWindow : public Hack, public testing::WithParamInterface<BadWindowCase> {};

TEST_P(HackOfNoWindow, EndsAtOnceSayingWhy) {
  const auto hack = StartHack(GetParam().args, GetParam().env);
  EXPECT_EQ(hack->WaitFor(kEndsAtOnce), 1);
  EXPECT_NE(ReadFile(LogPath("")).find(GetParam().message), std::string::npos)
      << ReadFile(LogPath(""));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, HackOfNoWindow,
    testing::Values(
        BadWindowCase{
            "not_a_number", {"-window-id", "abc"}, {}, "orvella: -window-id names no window"},
        BadWindowCase{"no_id", {"--window-id"}, {}, "orvella: --window-id needs a window id"},
        BadWindowCase{"no_such_window", {"-window-id", "12345"}, {}, "no X window 0x3039"},
        BadWindowCase{"no_such_window_hex", {"-window-id", "0x3039"}, {}, "no X window 0x3039"},
        BadWindowCase{"bad_variable",
                      {"-root"},
                      {"XSCREENSAVER_WINDOW=screen"},
                      "orvella: XSCREENSAVER_WINDOW names no window"},
        BadWindowCase{
            "variable_of_no_window", {}, {"XSCREENSAVER_WINDOW=0x3039"}, "no X window 0x3039"},
        // An option no hack of this program knows, and the usage after it.
        BadWindowCase{"unknown_option",
                      {"-root", "-fps", "-delay", "20000"},
                      {"XSCREENSAVER_WINDOW=0x3039"},
                      "orvella: unrecognised option: -delay\nUsage: orvella ["},
        BadWindowCase{"own_window_asked_for",
                      {"-root", "-window"},
                      {},
                      "orvella: unrecognised option: -window\nUsage: orvella ["},
        BadWindowCase{"unknown_option_first",
                      {"--foo", "--root"},
                      {"XSCREENSAVER_WINDOW=0x3039"},
                      "orvella: unrecognised option: --foo\nUsage: orvella ["}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
