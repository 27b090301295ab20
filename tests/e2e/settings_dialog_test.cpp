// The settings dialog as a person sees and uses it: /c opens it over the
// screen, its image buttons answer the pointer, a choice and Save write the
// four settings and end the program, Cancel and the close box write nothing,
// and the file chooser opens in the music file's folder showing its music
// files only.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "dialog_window.h"
#include "display_test.h"
#include "program.h"
#include "x11_client.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr char kChooserTitle[] = "^ﾌｧｲﾙを開く$";

// The dialog's client area at 96 dots per inch: the outer 8445 x 3945 twips
// less Windows' 3-pixel frame and 19-pixel caption bar.
constexpr int kClientWidth = 557;
constexpr int kClientHeight = 238;

const QRect kFileButton = InBackdrop(1680, 1380, 555, 315);
const QRect kDataHeading = InBackdrop(4740, 360, 1695, 195);

// The image button's state pictures, as the program has them built in.
QImage Face(const char* name) {
  return QImage(QString(ORVELLA_ASSETS "/button_") + name + ".png")
      .convertToFormat(QImage::Format_RGB32);
}

bool Whitish(QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; }

class SettingsDialog : public DisplayTest {
 protected:
  void Start(const std::string& ini) {
    ASSERT_TRUE(Xdotool(Display(), {"mousemove", "40", "40"}));
    dialog_ = StartProgramWithSettings(Display(), ini, {"/c"}, TestName(), env_);
    ASSERT_TRUE(dialog_->Started());
    ASSERT_TRUE(WaitForWindow(kDialogTitle, window_)) << "no visible window titled Orvellaの設定";
    ReadClientArea();
    // The zoom plays before the window shows; the gradient is drawn at the show.
    SleepFor(milliseconds(500));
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

  QImage Shot(const std::string& name) {
    const std::optional<QImage> shot = Screenshot(Display(), TestName() + "." + name);
    EXPECT_TRUE(shot.has_value());
    return shot.value_or(QImage());
  }

  // The button's face shows this picture: its corner pixels are the picture's.
  void ExpectFace(const QImage& shot, const QRect& button, const char* face) {
    const QImage picture = Face(face);
    ASSERT_FALSE(picture.isNull()) << face;
    const QRect on = OnScreen(button);
    for (const QPoint p : {QPoint(1, 1), QPoint(2, 0), QPoint(0, 2)}) {
      EXPECT_EQ(shot.pixelColor(on.topLeft() + p), picture.pixelColor(p))
          << face << " at " << p.x() << "," << p.y();
    }
  }

  std::string Folder() const { return OutputPath(TestName() + ".folder"); }
  std::string Ini() const {
    std::ifstream in(Folder() + "/Orvella.ini", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  EnvOverrides env_;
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
  SleepFor(milliseconds(300));
  const QImage hover = Shot("hover");
  ExpectFace(hover, kSaveButton, "highlight");
  // The body's gradient is reversed under the pointer: the tint on top.
  const QColor body = hover.pixelColor(OnScreen(kSaveButton).topLeft() + QPoint(40, 5));
  EXPECT_LT(body.red(), 230);

  ASSERT_TRUE(Xdotool(Display(), {"mousedown", "1"}));
  SleepFor(milliseconds(300));
  ExpectFace(Shot("pressed"), kSaveButton, "pressed");

  ASSERT_TRUE(Xdotool(Display(), {"mousemove_relative", "--", "0", "-120"}));
  SleepFor(milliseconds(300));
  ExpectFace(Shot("left"), kSaveButton, "selected");
  ASSERT_TRUE(Xdotool(Display(), {"mouseup", "1"}));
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
  ASSERT_TRUE(WaitForWindow(kChooserTitle, chooser)) << "no window titled ﾌｧｲﾙを開く";
  SleepFor(milliseconds(700));
  Shot("chooser");
  // From the name field back to the list, to its last name, and open it.
  for (const char* key : {"shift+Tab", "End", "Return"}) {
    ASSERT_TRUE(Xdotool(Display(), {"key", key}));
    SleepFor(milliseconds(200));
  }
  SleepFor(milliseconds(300));
  Shot("chosen");
  ClickOn(kSaveButton);
  EXPECT_EQ(dialog_->WaitFor(kEndsOnInput), 0);
  EXPECT_NE(Ini().find("BGMﾌｧｲﾙ=" + (music / "Song.Mp3").string() + "\r\n"), std::string::npos)
      << Ini();
}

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
  ASSERT_TRUE(WaitForWindow(kChooserTitle, chooser)) << "no window titled ﾌｧｲﾙを開く";
  SleepFor(milliseconds(700));
  ASSERT_TRUE(Xdotool(Display(), {"type", "--delay", "2", (deep / "Song.mp3").string()}));
  ASSERT_TRUE(Xdotool(Display(), {"key", "Return"}));
  const auto box = WaitForAnotherVisibleWindow(Display(), kDialogTitle, window_, *dialog_);
  ASSERT_TRUE(box) << "no message box";
  SleepFor(milliseconds(300));
  Shot("told");
  ASSERT_TRUE(Xdotool(Display(), {"key", "Return"}));
  SleepFor(milliseconds(300));
  ClickOn(kSaveButton);
  EXPECT_EQ(dialog_->WaitFor(kEndsOnInput), 0);
  EXPECT_EQ(Ini(), ini);
}

}  // namespace
}  // namespace e2e
