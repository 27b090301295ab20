// The settings dialog as a person sees and uses it: /c opens it over the
// screen, its image buttons answer the pointer, a choice and Save write the
// four settings and end the program, Cancel and the close box write nothing,
// and the file chooser opens in the music file's folder showing its music
// files only.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QColor>
#include <QImage>
#include <QRect>
#include <csignal>
#include <filesystem>
#include <fstream>

#include <algorithm>
#include <array>
#include <functional>

#include "dialog_window.h"
#include "display_test.h"
#include "program.h"
#include "screen.h"
#include "x11_client.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr char kChooserTitle[] = "^ﾌｧｲﾙを開く$";
// How long the dialog may take to show what an input changed.
constexpr milliseconds kSettles{5000};

// The dialog's client area at 96 dots per inch: the outer 8445 x 3945 twips
// less Windows' 3-pixel frame and 19-pixel caption bar.
constexpr int kClientWidth = 557;
constexpr int kClientHeight = 238;

const QRect kFileButton = InBackdrop(1680, 1380, 555, 315);
const QRect kRepeatField = InBackdrop(1680, 780, 615, 300);
const QRect kDataHeading = InBackdrop(4740, 360, 1695, 195);

// The image button's state pictures, as the program has them built in.
QImage Face(const char* name) {
  return QImage(QString(ORVELLA_ASSETS "/button_") + name + ".png")
      .convertToFormat(QImage::Format_RGB32);
}

bool Whitish(QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; }
// The highlight behind a selected text.
bool Highlight(QColor c) { return c.blue() >= 100 && c.red() < 100 && c.green() < 160; }

// The focus mark of the focused faces begins at (3, 3).
constexpr std::array<QPoint, 4> kCornerPixels = {QPoint(1, 1), QPoint(2, 0), QPoint(0, 2),
                                                 QPoint(3, 3)};

class SettingsDialog : public DisplayTest {
 protected:
  void Start(const std::string& ini) {
    ASSERT_TRUE(Xdotool(Display(), {"mousemove", "40", "40"}));
    program_folder_ = ProgramFolder(TestName());
    if (!ini.empty()) std::ofstream(Folder() + "/Orvella.ini", std::ios::binary) << ini;
    dialog_ = StartProgramIn(Display(), program_folder_, {"/c"}, TestName(), env_);
    ASSERT_TRUE(dialog_->Started());
    ASSERT_TRUE(WaitForWindow(kDialogTitle, window_)) << "no visible window titled Orvellaの設定";
    ASSERT_NO_FATAL_FAILURE(WaitUntilDrawn());
  }

  void WaitUntilDrawn() {
    ReadClientArea();
    ASSERT_TRUE(WaitUntilDialogDrawn(Display(), client_, TestName() + ".drawn"));
  }

  void TearDown() override {
    if (dialog_ && dialog_->Running()) dialog_->Signal(SIGKILL);
  }

  bool WaitForWindow(const char* title, std::string& id) {
    const std::optional<std::string> found = WaitForVisibleWindow(Display(), title, *dialog_);
    id = found.value_or("");
    return found.has_value();
  }

  void ReadClientArea() { client_ = WindowPlace(Display(), window_); }

  // A place of the client area on the screen.
  QRect OnScreen(const QRect& r) const { return r.translated(client_.topLeft()); }

  void MoveTo(const QRect& control) {
    const QPoint c = OnScreen(control).center();
    ASSERT_TRUE(Xdotool(Display(), {"mousemove", std::to_string(c.x()), std::to_string(c.y())}));
  }
  void ClickOn(const QRect& control) { ASSERT_TRUE(ClickAt(Display(), OnScreen(control))); }

  // The first screenshot that shows what the test waits for, or the last
  // one taken, for the test's checks to describe.
  QImage ShotWhen(const std::string& name, const std::function<bool(const QImage&)>& shows) {
    const std::optional<QImage> shot =
        WaitForScreenshot(Display(), OutputPath(TestName() + "." + name + ".png"), kSettles, shows);
    EXPECT_TRUE(shot.has_value());
    return shot.value_or(QImage());
  }
  QImage ShotOfFace(const std::string& name, const QRect& button, const char* face) {
    return ShotWhen(name, [&](const QImage& shot) { return ShowsFace(shot, button, face); });
  }

  // Until the chooser has the keys and has listed its folder.
  void WaitForChooser(std::string& chooser) {
    ASSERT_TRUE(WaitForWindow(kChooserTitle, chooser)) << "no window titled ﾌｧｲﾙを開く";
    ASSERT_TRUE(WaitForFocus(Display(), chooser)) << "the chooser did not take the keys";
    ASSERT_TRUE(WaitUntilStill(Display(), chooser, TestName() + ".chooser"));
  }

  QImage Shot(const std::string& name) {
    const std::optional<QImage> shot = Screenshot(Display(), TestName() + "." + name);
    EXPECT_TRUE(shot.has_value());
    return shot.value_or(QImage());
  }

  // Whether the button's face shows this picture: its corner pixels are the
  // picture's.
  bool ShowsFace(const QImage& shot, const QRect& button, const char* face) const {
    const QImage picture = Face(face);
    const QRect on = OnScreen(button);
    return std::all_of(kCornerPixels.begin(), kCornerPixels.end(), [&](QPoint p) {
      return shot.pixelColor(on.topLeft() + p) == picture.pixelColor(p);
    });
  }

  // The button's face shows this picture: its corner pixels are the picture's.
  void ExpectFace(const QImage& shot, const QRect& button, const char* face) {
    const QImage picture = Face(face);
    ASSERT_FALSE(picture.isNull()) << face;
    const QRect on = OnScreen(button);
    for (const QPoint p : kCornerPixels) {
      EXPECT_EQ(shot.pixelColor(on.topLeft() + p), picture.pixelColor(p))
          << face << " at " << p.x() << "," << p.y();
    }
  }

  // The keys go to the dialog's window, as to the window a user works in.
  void Focus() {
    ASSERT_TRUE(Xdotool(Display(), {"windowfocus", window_}));
    ASSERT_TRUE(WaitForFocus(Display(), window_));
  }
  void Press(const std::string& key) { ASSERT_TRUE(Xdotool(Display(), {"key", key})); }

  // The program's folder of the last start.
  const std::string& Folder() const { return program_folder_; }
  std::string Ini() const {
    std::ifstream in(Folder() + "/Orvella.ini", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  EnvOverrides env_;
  std::string program_folder_;
  std::unique_ptr<Process> dialog_;
  std::string window_;
  QRect client_;
};

TEST_F(SettingsDialog, OpensWithTheBackdropWhiteLabelsTheGradientFrameAndThreeButtons) {
  Start("");
  EXPECT_EQ(client_.size(), QSize(kClientWidth, kClientHeight));
  const QImage shot = Shot("open");
  // The gradient frame: black-blue at the top, light grey-blue halfway down.
  const QColor top = shot.pixelColor(client_.left() + 3, client_.top() + 1);
  EXPECT_LT(top.red(), 30);
  EXPECT_GE(top.blue() - top.red(), 25);
  const QColor middle = shot.pixelColor(client_.left() + 3, client_.top() + kClientHeight / 2);
  EXPECT_GT(middle.red(), 200);
  EXPECT_GT(middle.blue(), middle.red());
  // The backdrop: the Sun's edge at the left, black space at the right.
  const QColor sun = shot.pixelColor(client_.left() + 20, client_.top() + 150);
  EXPECT_GT(sun.red(), 200);
  EXPECT_LT(sun.blue(), 120);
  // The data heading's white text.
  int white = 0;
  const QRect heading = OnScreen(kDataHeading);
  for (int y = heading.top(); y <= heading.bottom(); ++y) {
    for (int x = heading.left() + 2; x <= heading.right() - 2; ++x)
      white += Whitish(shot.pixelColor(x, y));
  }
  EXPECT_GT(white, 60);
  // The buttons, the "..." one disabled without a music file chosen.
  ExpectFace(shot, kFileButton, "disable");
  ExpectFace(shot, kCancelButton, "normal");
}

// Over the button its face lights up; pressed, it sinks; the pointer taken
// off it before the release leaves it focused, and the release gives no click.
TEST_F(SettingsDialog, SaveButtonShowsHoverPressedAndFocusedFaces) {
  Start("");
  MoveTo(kSaveButton);
  const QImage hover = ShotOfFace("hover", kSaveButton, "highlight");
  ExpectFace(hover, kSaveButton, "highlight");
  // The body's gradient is reversed under the pointer: the tint on top.
  const QColor body = hover.pixelColor(OnScreen(kSaveButton).topLeft() + QPoint(40, 5));
  EXPECT_LT(body.red(), 230);

  ASSERT_TRUE(Xdotool(Display(), {"mousedown", "1"}));
  ExpectFace(ShotOfFace("pressed", kSaveButton, "pressed"), kSaveButton, "pressed");

  ASSERT_TRUE(Xdotool(Display(), {"mousemove_relative", "--", "0", "-120"}));
  ExpectFace(ShotOfFace("left", kSaveButton, "selected"), kSaveButton, "selected");
  ASSERT_TRUE(Xdotool(Display(), {"mouseup", "1"}));
  // Nothing is to happen: the time a click would have taken to save and end.
  SleepFor(milliseconds(500));
  EXPECT_TRUE(dialog_->Running());
  EXPECT_EQ(Ini(), "");
}

TEST_F(SettingsDialog, NoDataAndSaveWritesTheFourSettingsAndEnds) {
  Start("[Section]\r\nBGM区分= 1\r\nBGMﾘﾋﾟｰﾄ= 3\r\n");
  ClickOn(kDataOff);
  ClickOn(kSaveButton);
  EXPECT_EQ(dialog_->WaitFor(kEndsOnInput), 0);
  EXPECT_EQ(Ini(), "[Section]\r\nBGM区分= 1\r\nBGMﾘﾋﾟｰﾄ= 3\r\n惑星ﾃﾞｰﾀ= 0\r\nBGMﾌｧｲﾙ=\r\n");
}

// Without a file beside the program the settings are the user's own: Save
// makes the folder under ~/.config, and the next start reads the file there,
// since a Save with no change keeps its "none" for the data.
TEST_F(SettingsDialog, WithoutAFileBesideTheProgramSaveWritesTheUsersOwnAndTheNextStartReadsIt) {
  const fs::path home = OutputPath(TestName() + ".home");
  fs::remove_all(home);
  fs::create_directories(home / ".config");
  env_ = {"HOME=" + home.string(), "XDG_CONFIG_HOME"};
  const fs::path user_ini = home / ".config" / "orvella" / "Orvella.ini";
  const auto user_settings = [&] {
    std::ifstream in(user_ini, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string saved = "[Section]\r\n惑星ﾃﾞｰﾀ= 0\r\nBGM区分= 0\r\nBGMﾘﾋﾟｰﾄ= 0\r\nBGMﾌｧｲﾙ=\r\n";

  Start("");
  ClickOn(kDataOff);
  ClickOn(kSaveButton);
  EXPECT_EQ(dialog_->WaitFor(kEndsOnInput), 0);
  EXPECT_EQ(user_settings(), saved);
  EXPECT_FALSE(fs::exists(Folder() + "/Orvella.ini"));

  Start("");
  ClickOn(kSaveButton);
  EXPECT_EQ(dialog_->WaitFor(kEndsOnInput), 0);
  EXPECT_EQ(user_settings(), saved);
}

// On a new account not even ~/.config exists, and XDG_CONFIG_HOME may name a
// folder not yet made: Save makes every folder on the way, each 0700.
TEST_F(SettingsDialog, SaveMakesEveryMissingFolderOfTheUsersSettingsFolder) {
  const fs::path home = OutputPath(TestName() + ".home");
  fs::remove_all(home);
  fs::create_directories(home);
  const fs::path config = home / "new" / "config";
  env_ = {"HOME=" + home.string(), "XDG_CONFIG_HOME=" + config.string()};
  Start("");
  ClickOn(kDataOff);
  ClickOn(kSaveButton);
  EXPECT_EQ(dialog_->WaitFor(kEndsOnInput), 0);
  std::ifstream in(config / "orvella" / "Orvella.ini", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
            "[Section]\r\n惑星ﾃﾞｰﾀ= 0\r\nBGM区分= 0\r\nBGMﾘﾋﾟｰﾄ= 0\r\nBGMﾌｧｲﾙ=\r\n");
  for (const fs::path& made : {home / "new", config, config / "orvella"}) {
    EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made;
  }
}

// A file beside the program wins over the user's own, which stays as it was.
TEST_F(SettingsDialog, AFileBesideTheProgramWinsOverTheUsersOwn) {
  const fs::path home = OutputPath(TestName() + ".home");
  fs::remove_all(home);
  fs::create_directories(home / "conf" / "orvella");
  std::ofstream(home / "conf" / "orvella" / "Orvella.ini", std::ios::binary) << "[Section]\r\n";
  env_ = {"HOME=" + home.string(), "XDG_CONFIG_HOME=" + (home / "conf").string()};
  Start("[Section]\r\nBGM区分= 1\r\n");
  ClickOn(kDataOff);
  ClickOn(kSaveButton);
  EXPECT_EQ(dialog_->WaitFor(kEndsOnInput), 0);
  EXPECT_NE(Ini().find("惑星ﾃﾞｰﾀ= 0\r\n"), std::string::npos) << Ini();
  std::ifstream in(home / "conf" / "orvella" / "Orvella.ini", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[Section]\r\n");
}

// The dialog's window is the one a saver or another dialog looks for first.
TEST_F(SettingsDialog, ASecondStartWhileItIsOpenEndsAtOnce) {
  Start("");
  for (const char* mode : {"/s", "/c"}) {
    const auto second = StartProgram(Display(), {mode}, TestName() + mode);
    EXPECT_EQ(second->WaitFor(kEndsAtOnce), 0) << mode;
  }
  EXPECT_TRUE(dialog_->Running());
}

struct Closing {
  const char* name;
  std::function<void(SettingsDialog&)> close;
};

void PrintTo(const Closing& c, std::ostream* os) { *os << c.name; }

class SettingsDialogClosing : public SettingsDialog, public testing::WithParamInterface<Closing> {
 public:
  void ClickCancel() { ClickOn(kCancelButton); }
  void CloseBox() { ASSERT_TRUE(SendWmDeleteWindow(Display(), window_)); }
  void Terminate() { dialog_->Signal(SIGTERM); }
  void DestroyWindow() { ASSERT_TRUE(Xdotool(Display(), {"windowclose", window_})); }
};

TEST_P(SettingsDialogClosing, WritesNothingEvenAfterChoicesAndEnds) {
  const std::string ini = "[Section]\r\n惑星ﾃﾞｰﾀ= 1\r\nBGM区分= 1\r\n";
  Start(ini);
  ClickOn(kDataOff);
  ClickOn(kMusicNone);
  GetParam().close(*this);
  EXPECT_EQ(dialog_->WaitFor(kEndsOnInput), 0);
  EXPECT_EQ(Ini(), ini);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SettingsDialogClosing,
    testing::Values(
        Closing{"Cancel",
                [](SettingsDialog& t) { static_cast<SettingsDialogClosing&>(t).ClickCancel(); }},
        Closing{"CloseBox",
                [](SettingsDialog& t) { static_cast<SettingsDialogClosing&>(t).CloseBox(); }},
        // Told to stop, or its window taken from under it, it closes as by its close box.
        Closing{"Sigterm",
                [](SettingsDialog& t) { static_cast<SettingsDialogClosing&>(t).Terminate(); }},
        Closing{"WindowDestroyed",
                [](SettingsDialog& t) { static_cast<SettingsDialogClosing&>(t).DestroyWindow(); }}),
    [](const auto& info) { return std::string(info.param.name); });

struct KeyCase {
  const char* name;
  std::vector<std::string> keys;
  const char* repeat_written;  // nothing when nothing is written
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class SettingsDialogKeys : public SettingsDialog, public testing::WithParamInterface<KeyCase> {};

// Enter is 設定's click and Escape ｷｬﾝｾﾙ's, wherever the focus is: in the
// repeat box too, which Tab reaches first, its text selected.
TEST_P(SettingsDialogKeys, EnterSavesEscapeCancelsAndEnds) {
  const std::string ini = "[Section]\r\nBGM区分= 1\r\nBGMﾘﾋﾟｰﾄ= 3\r\n";
  Start(ini);
  ClickOn(kDataOff);
  Focus();
  for (const std::string& key : GetParam().keys) Press(key);
  EXPECT_EQ(dialog_->WaitFor(kEndsOnInput), 0);
  const char* repeat = GetParam().repeat_written;
  EXPECT_EQ(Ini(), repeat ? "[Section]\r\nBGM区分= 1\r\nBGMﾘﾋﾟｰﾄ=" + std::string(repeat) +
                                "\r\n惑星ﾃﾞｰﾀ= 0\r\nBGMﾌｧｲﾙ=\r\n"
                          : ini);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SettingsDialogKeys,
    testing::Values(KeyCase{"Enter", {"Return"}, " 3"}, KeyCase{"KeypadEnter", {"KP_Enter"}, " 3"},
                    KeyCase{"Escape", {"Escape"}, nullptr},
                    KeyCase{"EnterInTheRepeatBox", {"Tab", "9", "Return"}, " 9"},
                    KeyCase{"EscapeInTheRepeatBox", {"Tab", "9", "Escape"}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

struct TabCase {
  const char* name;
  std::string ini;  // a music file's line follows
  bool with_file;
  // The controls Tab stops at, in their order: the repeat box only for the
  // CD, "..." only for a file.
  std::vector<std::string> order;
};

void PrintTo(const TabCase& c, std::ostream* os) { *os << c.name; }

class SettingsDialogTab : public SettingsDialog, public testing::WithParamInterface<TabCase> {
 protected:
  // The control that shows the focus once it has moved on from `before`: a
  // button its focused face, the repeat box its text selected.
  std::string FocusAfter(const std::string& before, const std::string& shot_name) {
    std::string focused;
    ShotWhen(shot_name, [&](const QImage& shot) {
      focused = Focused(shot);
      return focused != before && !focused.starts_with("(");
    });
    return focused;
  }
  std::string Focused(const QImage& shot) {
    std::vector<std::string> focused;
    const std::pair<const char*, QRect> buttons[] = {
        {"...", kFileButton}, {"設定", kSaveButton}, {"ｷｬﾝｾﾙ", kCancelButton}};
    for (const auto& [name, place] : buttons) {
      if (ShowsFace(shot, place, "selected")) focused.push_back(name);
    }
    if (Count(shot, OnScreen(kRepeatField), Highlight) > 10) focused.push_back("repeat");
    if (focused.size() == 1) return focused[0];
    std::string several = "(";
    for (const std::string& name : focused) several += " " + name;
    return several + " )";
  }
};

// Tab goes round the controls in their order, Shift+Tab back; the focused
// button shows its focused face, and Space on it is its click.
TEST_P(SettingsDialogTab, MovesTheFocusThroughTheControlsInOrder) {
  const TabCase& c = GetParam();
  std::string ini = c.ini;
  if (c.with_file) {
    const fs::path music = OutputPath(TestName() + ".music");
    fs::create_directories(music);
    std::ofstream(music / "a.mp3") << "x";
    ini += "BGMﾌｧｲﾙ=" + (music / "a.mp3").string() + "\r\n";
  }
  Start(ini);
  Focus();
  const std::size_t n = c.order.size();
  std::vector<std::string> forward;
  std::string focused = Focused(Shot("before"));
  for (std::size_t i = 0; i <= n; ++i) {
    Press("Tab");
    focused = FocusAfter(focused, "tab" + std::to_string(i));
    forward.push_back(focused);
  }
  const auto first = std::find(c.order.begin(), c.order.end(), forward[0]);
  ASSERT_NE(first, c.order.end()) << forward[0];
  const std::size_t at = static_cast<std::size_t>(first - c.order.begin());
  std::vector<std::string> expected;
  for (std::size_t i = 0; i <= n; ++i) expected.push_back(c.order[(at + i) % n]);
  EXPECT_EQ(forward, expected);
  std::vector<std::string> back;
  for (std::size_t i = 0; i < n; ++i) {
    Press("shift+Tab");
    focused = FocusAfter(focused, "back" + std::to_string(i));
    back.push_back(focused);
  }
  EXPECT_EQ(back, std::vector<std::string>(expected.rbegin() + 1, expected.rend()))
      << "Shift+Tab goes the other way";

  // On to ｷｬﾝｾﾙ, and Space presses it.
  while (focused != "ｷｬﾝｾﾙ" && dialog_->Running()) {
    Press("Tab");
    focused = FocusAfter(focused, "to_cancel");
  }
  Press("space");
  EXPECT_EQ(dialog_->WaitFor(kEndsOnInput), 0);
  EXPECT_EQ(Ini(), ini);
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingsDialogTab,
                         testing::Values(TabCase{"MusicCd",
                                                 "[Section]\r\nBGM区分= 1\r\nBGMﾘﾋﾟｰﾄ= 3\r\n",
                                                 false,
                                                 {"repeat", "設定", "ｷｬﾝｾﾙ"}},
                                         TabCase{"MusicFile",
                                                 "[Section]\r\nBGM区分= 2\r\n",
                                                 true,
                                                 {"...", "設定", "ｷｬﾝｾﾙ"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The chooser lists the folder of the music file, its music files in any
// letter case and nothing else: the last name listed is Song.Mp3, not zz.txt.
TEST_F(SettingsDialog, FileChooserOpensInTheMusicFilesFolderShowingItsMusicFiles) {
  const fs::path music = fs::path(OutputPath(TestName() + ".music")) / "my music";
  fs::remove_all(music.parent_path());
  fs::create_directories(music);
  for (const char* name : {"First.wav", "Song.Mp3", "zz.txt"}) std::ofstream(music / name) << "x";
  Start("[Section]\r\nBGM区分= 2\r\nBGMﾌｧｲﾙ=" + (music / "First.wav").string() + "\r\n");

  ClickOn(kFileButton);
  std::string chooser;
  ASSERT_NO_FATAL_FAILURE(WaitForChooser(chooser));
  // From the name field back to the list, to its last name, and open it.
  for (const char* key : {"shift+Tab", "End", "Return"}) Press(key);
  ASSERT_TRUE(WaitUntilGone(Display(), kChooserTitle, chooser));
  Shot("chosen");
  ClickOn(kSaveButton);
  EXPECT_EQ(dialog_->WaitFor(kEndsOnInput), 0);
  EXPECT_NE(Ini().find("BGMﾌｧｲﾙ=" + (music / "Song.Mp3").string() + "\r\n"), std::string::npos)
      << Ini();
}

struct InstalledCase {
  const char* name;
  bool music_folder;  // the user has ~/Music
  const char* start;  // where the chooser starts, in the home folder
};

void PrintTo(const InstalledCase& c, std::ostream* os) { *os << c.name; }

// The program installed in a folder the user cannot write to, as /usr/bin,
// with no settings file beside it and no music file set.
class SettingsDialogInstalled : public SettingsDialog,
                                public testing::WithParamInterface<InstalledCase> {
 protected:
  void SetUp() override {
    SettingsDialog::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    home_ = FreshHome(TestName());
    if (GetParam().music_folder) fs::create_directories(home_ / "Music");
    folder_ = ProgramFolder(TestName());
    fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::remove);
    env_ = HomeEnv(home_.string());
    // Root may write anywhere: the program runs as nobody, whose home this is.
    if (::geteuid() != 0) return;
    runner_ = {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"};
    ASSERT_EQ(RunTool({"chown", "-R", "nobody:nogroup", home_.string()}, {}, milliseconds(5000))
                  .exit_code,
              0);
  }

  void TearDown() override {
    SettingsDialog::TearDown();
    fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::add);
  }

  // Every file the program left in the user's configuration.
  std::vector<std::string> ConfigurationFiles() const {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(home_ / ".config")) {
      if (!entry.is_directory()) files.push_back(fs::relative(entry.path(), home_).string());
    }
    return files;
  }

  fs::path home_;
  std::string folder_;
  std::vector<std::string> runner_;
};

// Its own folder holds no music: the chooser starts in the user's music
// folder, or the home folder without one. Qt's chooser keeps no history of
// its own in the user's configuration: the settings are all there is.
TEST_P(SettingsDialogInstalled, TheChooserStartsInTheUsersMusicElseHomeAndLeavesNoFile) {
  ASSERT_TRUE(Xdotool(Display(), {"mousemove", "40", "40"}));
  dialog_ = StartProgramIn(Display(), folder_, {"/c"}, TestName(), env_, runner_);
  ASSERT_TRUE(WaitForWindow(kDialogTitle, window_)) << "no visible window titled Orvellaの設定";
  ASSERT_NO_FATAL_FAILURE(WaitUntilDrawn());
  ClickOn(kMusicMarks[2]);
  ClickOn(kFileButton);
  std::string chooser;
  ASSERT_NO_FATAL_FAILURE(WaitForChooser(chooser));
  // A name typed into the name field is taken in the folder shown.
  ASSERT_TRUE(Xdotool(Display(), {"type", "x.mp3"}));
  Press("Return");
  ASSERT_TRUE(WaitUntilGone(Display(), kChooserTitle, chooser));
  ClickOn(kSaveButton);
  EXPECT_EQ(dialog_->WaitFor(kEndsOnInput), 0);

  std::ifstream in(home_ / ".config" / "orvella" / "Orvella.ini", std::ios::binary);
  const std::string saved(std::istreambuf_iterator<char>(in), {});
  const std::string chosen = (home_ / GetParam().start / "x.mp3").lexically_normal().string();
  EXPECT_NE(saved.find("BGMﾌｧｲﾙ=" + chosen + "\r\n"), std::string::npos) << saved;
  EXPECT_EQ(ConfigurationFiles(), std::vector<std::string>{".config/orvella/Orvella.ini"});
}

INSTANTIATE_TEST_SUITE_P(Homes, SettingsDialogInstalled,
                         testing::Values(InstalledCase{"WithMusic", true, "Music"},
                                         InstalledCase{"WithoutMusic", false, "."}),
                         [](const auto& info) { return std::string(info.param.name); });

// A music path in another locale's bytes (Latin-1 here, under UTF-8 or the C
// locale), as read from the file, goes back as it was: it names the file.
TEST_F(SettingsDialog, AMusicPathOfAnotherLocaleIsSavedBackByteForByte) {
  const fs::path music = OutputPath(TestName() + ".music");
  fs::remove_all(music);
  fs::create_directories(music);
  const std::string path = music.string() + "/caf\xE9.wav";
  std::ofstream(path) << "x";
  const std::string ini =
      "[Section]\r\n惑星ﾃﾞｰﾀ= 1\r\nBGM区分= 2\r\nBGMﾘﾋﾟｰﾄ= 0\r\nBGMﾌｧｲﾙ=" + path + "\r\n";
  Start(ini);
  ClickOn(kSaveButton);
  EXPECT_EQ(dialog_->WaitFor(kEndsOnInput), 0);
  EXPECT_EQ(Ini(), ini);
}

// A path longer than the 255 bytes a value holds, typed into the chooser: a
// message box says so over the dialog, the choice stays the file it was, and
// Save writes that one.
TEST_F(SettingsDialog, AChosenPathTooLongToKeepIsToldAndTheChoiceStays) {
  const fs::path music = OutputPath(TestName() + ".music");
  fs::remove_all(music);
  const fs::path deep = music / std::string(200, 'd') / std::string(60, 'e');
  fs::create_directories(deep);
  std::ofstream(deep / "Song.mp3") << "x";
  std::ofstream(music / "First.wav") << "x";
  const std::string ini = "[Section]\r\n惑星ﾃﾞｰﾀ= 1\r\nBGM区分= 2\r\nBGMﾘﾋﾟｰﾄ= 0\r\nBGMﾌｧｲﾙ=" +
                          (music / "First.wav").string() + "\r\n";
  Start(ini);

  ClickOn(kFileButton);
  std::string chooser;
  ASSERT_NO_FATAL_FAILURE(WaitForChooser(chooser));
  ASSERT_TRUE(Xdotool(Display(), {"type", "--delay", "2", (deep / "Song.mp3").string()}));
  ASSERT_TRUE(Xdotool(Display(), {"key", "Return"}));
  const auto box = WaitForAnotherVisibleWindow(Display(), kDialogTitle, window_, *dialog_);
  ASSERT_TRUE(box) << "no message box";
  ASSERT_TRUE(WaitForMessageBox(Display(), *box, TestName() + ".told"));
  ASSERT_TRUE(Xdotool(Display(), {"key", "Return"}));
  ASSERT_TRUE(WaitUntilGone(Display(), kDialogTitle, *box));
  ClickOn(kSaveButton);
  EXPECT_EQ(dialog_->WaitFor(kEndsOnInput), 0);
  EXPECT_EQ(Ini(), ini);
}

// On a desktop scaled by 2 the dialog is laid out as at scale 1, twice the
// size in the screen's pixels.
class ScaledSettingsDialog : public SettingsDialog {
 protected:
  static void SetUpTestSuite() { StartDisplay("2048x1536x24"); }
  void SetUp() override {
    SettingsDialog::SetUp();
    env_ = {"QT_SCALE_FACTOR=2"};
  }

  static QRect Device(const QRect& layout) { return {layout.topLeft() * 2, layout.size() * 2}; }
  static QImage Larger(const std::string& name) {
    return QImage(QString::fromStdString(ORVELLA_ASSETS "/" + name + "@2x.png"))
        .convertToFormat(QImage::Format_RGB32);
  }
  // The pixels of the screen from `at` on that differ from the part of the picture.
  static int Differing(const QImage& shot, QPoint at, const QImage& picture, const QRect& part) {
    int differing = 0;
    for (int y = part.top(); y <= part.bottom(); ++y) {
      for (int x = part.left(); x <= part.right(); ++x) {
        differing += shot.pixel(at + QPoint(x, y) - part.topLeft()) != picture.pixel(x, y);
      }
    }
    return differing;
  }
};

// The backdrop and the button faces come from their larger pictures, one
// screen pixel for each of their pixels, not from the plain ones doubled.
TEST_F(ScaledSettingsDialog, ShowsTheBackdropAndTheButtonFacesAtTheScreensResolution) {
  Start("");
  ASSERT_EQ(client_.size(), QSize(2 * kClientWidth, 2 * kClientHeight));
  const QImage shot = Shot("open");
  // The Sun's edge below the music choices, clear of every control.
  const QImage backdrop = Larger("dialog_backdrop");
  const QRect sun(0, 280, 60, 100);
  const QPoint backdrop_at = OnScreen(Device(InBackdrop(0, 0, 0, 0))).topLeft();
  EXPECT_EQ(Differing(shot, backdrop_at + sun.topLeft(), backdrop, sun), 0);
  // The faces' top-left corners, four pixels square at scale 1.
  const struct {
    QRect button;
    const char* face;
  } buttons[] = {{kFileButton, "button_disable"}, {kCancelButton, "button_normal"}};
  for (const auto& [button, face] : buttons) {
    const QImage picture = Larger(face);
    ASSERT_FALSE(picture.isNull()) << face;
    EXPECT_EQ(Differing(shot, OnScreen(Device(button)).topLeft(), picture, QRect(0, 0, 8, 8)), 0)
        << face;
  }
}

}  // namespace
}  // namespace e2e
