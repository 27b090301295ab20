// Orvella.scr /c under Wine: the settings dialog as Windows makes it (a real
// combo box, a frame without minimise and maximise buttons), its pictures on
// the screen, and its three ways out: Save writes the four keys into the
// Shift-JIS settings file beside the program, Cancel and the close box write
// nothing; each ends the program. The helper dialog_probe reports what
// Windows knows of the dialog and where its layout starts on the screen; the
// clicks go there through X, as a user's would.
#include <QColor>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dialog_window.h"
#include "helper_program.h"
#include "program.h"
#include "screen.h"
#include "wine_test.h"

namespace wine {
namespace {

namespace fs = std::filesystem;

// The keys in Shift-JIS: 惑星ﾃﾞｰﾀ, BGM区分, BGMﾘﾋﾟｰﾄ, BGMﾌｧｲﾙ.
const std::string kDataKey = "\x98\x66\x90\xAF\xC3\xDE\xB0\xC0";
const std::string kKindKey = "BGM\x8B\xE6\x95\xAA";
const std::string kRepeatKey = "BGM\xD8\xCB\xDF\xB0\xC4";
const std::string kFileKey = "BGM\xCC\xA7\xB2\xD9";

// Music CD, track 7 repeated; the data lines on (the default).
const std::string kMusicCdIni = "[Section]\r\n" + kKindKey + "= 1\r\n" + kRepeatKey + "= 7\r\n";

constexpr char kDialogTitle[] = "^Orvellaの設定$";

// A control's place in twips of the box that holds the dialog's layout.
struct TwipsPlace {
  int left;
  int top;
  int width;
  int height;
};

constexpr int kTwipsPerPixel = 15;
constexpr TwipsPlace kDataOff{5880, 780, 330, 195};      // the "なし" of the data choice
constexpr TwipsPlace kMusicFile{660, 1440, 900, 195};    // "MP3、WAV"
constexpr TwipsPlace kChooseFile{1680, 1380, 555, 315};  // "..."
constexpr TwipsPlace kSave{6660, 2580, 1215, 375};       // "設定"
constexpr TwipsPlace kCancel{6660, 3000, 1215, 375};     // "ｷｬﾝｾﾙ"
constexpr TwipsPlace kRepeat{1680, 780, 615, 300};
// Pixels of a single-line label: 195 twips.
constexpr int kLabelRows = 13;

e2e::Point CentreOf(e2e::Point origin, TwipsPlace place) {
  return {origin.x + (place.left + place.width / 2) / kTwipsPerPixel,
          origin.y + (place.top + place.height / 2) / kTwipsPerPixel};
}

e2e::Point TopLeftOf(e2e::Point origin, TwipsPlace place) {
  return {origin.x + place.left / kTwipsPerPixel, origin.y + place.top / kTwipsPerPixel};
}

bool MoveTo(const e2e::VirtualDisplay& display, e2e::Point at) {
  return e2e::Xdotool(display, {"mousemove", std::to_string(at.x), std::to_string(at.y)});
}

std::optional<e2e::Point> ContainerOrigin(const std::string& probe_output) {
  std::istringstream lines(probe_output);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string word;
    e2e::Point origin{};
    if (words >> word && word == "container" && words >> origin.x >> origin.y) return origin;
  }
  return std::nullopt;
}

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The file's lines, a value without the blanks around it: Wine's profile
// functions drop the blank that leads the written " 0", which Windows' keep.
std::vector<std::string> SettingsLines(const fs::path& file) {
  std::vector<std::string> lines;
  std::istringstream in(Contents(file));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t equals = line.find('=');
    if (equals != std::string::npos) {
      const std::size_t value = line.find_first_not_of(' ', equals + 1);
      line = line.substr(0, equals + 1) + (value == std::string::npos ? "" : line.substr(value));
    }
    lines.push_back(line);
  }
  return lines;
}

constexpr milliseconds kDialogDrawn{5000};

// A pixel of the dialog, in pixels from its layout's origin, and the colour
// it should have, give or take a little.
struct Look {
  const char* what;
  int dx;
  int dy;
  QColor colour;
};

bool Shows(const QImage& shot, e2e::Point origin, const Look& look) {
  constexpr int kTolerance = 16;
  const QColor c = shot.pixelColor(origin.x + look.dx, origin.y + look.dy);
  return std::abs(c.red() - look.colour.red()) <= kTolerance &&
         std::abs(c.green() - look.colour.green()) <= kTolerance &&
         std::abs(c.blue() - look.colour.blue()) <= kTolerance;
}

const QColor kChosenMark(36, 96, 224);
const Look kDataOffChosen{"the chosen mark at なし of the data", 382, 58, kChosenMark};
const QColor kNormalBorder(96, 96, 108);
const QColor kHighLightBorder(196, 110, 24);

// The middle of a button's top row: the border of the picture of its state.
Look TopRowOf(TwipsPlace button, QColor colour) {
  return {"the top row of the button", (button.left + button.width / 2) / kTwipsPerPixel,
          button.top / kTwipsPerPixel, colour};
}

class WineDialog : public WineTest {
 protected:
  // Starts the dialog over the settings file and waits until it shows; the
  // probe's report, or nothing when it never came.
  std::optional<HelperRun> StartDialog(const std::vector<std::string>& args, const std::string& ini,
                                       const std::vector<std::string>& probe_args = {}) {
    dialog_ = &StartSaver(args, ini);
    if (!dialog_->Started()) return std::nullopt;
    HelperRun probe = RunHelper("dialog_probe", probe_args);
    if (probe.exit_code != 0) {
      ADD_FAILURE() << "no dialog: " << probe.output;
      return std::nullopt;
    }
    return probe;
  }

  // Until a screenshot shows the look; false when none did in time.
  bool WaitUntilShown(e2e::Point origin, const Look& look) {
    const std::optional<QImage> shot =
        ShotWhen(kDialogDrawn, [&](const QImage& s) { return Shows(s, origin, look); });
    return shot && Shows(*shot, origin, look);
  }

  // A click on a label; the program takes the pointer's moves and the click
  // in the order X sends them. It comes after two moves, as a hand's does,
  // since a move to where the pointer already is tells the control nothing.
  bool ClickOn(e2e::Point origin, TwipsPlace place) {
    const e2e::Point centre = CentreOf(origin, place);
    return MoveTo(Display(), {centre.x - 2, centre.y - 2}) && MoveTo(Display(), centre) &&
           e2e::Xdotool(Display(), {"click", "1"});
  }

  // The pointer rests over the button before its left button goes down, as a
  // user's does: an image button that gets the focus without its poll having
  // seen the pointer over it takes the release for a mere focus and raises no
  // Click. The poll has seen it once the face shows the highlight.
  bool Press(e2e::Point origin, TwipsPlace button) {
    const e2e::Point centre = CentreOf(origin, button);
    if (!MoveTo(Display(), {centre.x - 2, centre.y - 2}) || !MoveTo(Display(), centre)) {
      return false;
    }
    if (!WaitUntilShown(origin, TopRowOf(button, kHighLightBorder))) {
      ADD_FAILURE() << "the button did not light up under the pointer";
      return false;
    }
    return e2e::Xdotool(Display(), {"click", "1"});
  }

  // Chooses なし for the data lines, and waits until its mark shows it.
  bool TurnTheDataOff(e2e::Point origin) {
    return ClickOn(origin, kDataOff) && WaitUntilShown(origin, kDataOffChosen);
  }

  e2e::Process* dialog_ = nullptr;
};

bool Dark(QColor c) { return c.red() < 40 && c.green() < 40 && c.blue() < 60; }

// With the music CD chosen. The box holding the layout sits 8 pixels and its
// 2-pixel border into the dialog.
const Look kLooks[] = {
    {"the Sun of the backdrop", 20, 120, QColor(255, 193, 58)},
    {"the white frame of the music heading", 70, 20, QColor(255, 255, 255)},
    {"the chosen mark at 音楽CD", 34, 62, kChosenMark},
    {"the blank mark at なし below it", 34, 82, QColor(246, 246, 246)},
    {"the gradient, lightest half-way down the dialog", -7, 109, QColor(220, 220, 250)},
    {"the gradient, black-blue at the top", -7, -8, QColor(6, 6, 36)},
    // Inside the 4-pixel border of the button's picture.
    {"the white top of 設定's body", 484, 176, QColor(245, 245, 248)},
    {"the tinted bottom of 設定's body", 484, 192, QColor(207, 206, 221)},
};

TEST_F(WineDialog, ShowsTheSettingsInAFixedFrameWithARealComboBox) {
  const std::optional<HelperRun> probe = StartDialog({"/c"}, kMusicCdIni);
  ASSERT_TRUE(probe.has_value());
  EXPECT_NE(probe->output.find("frame caption=1 sysmenu=1 minimizebox=0 maximizebox=0 sizing=0"),
            std::string::npos)
      << probe->output;
  // Enabled for the music CD, showing the track; the empty item for 0 first
  // (the count tells that none follows).
  std::string items;
  for (int track = 1; track <= 30; ++track) items += "," + std::to_string(track);
  EXPECT_NE(probe->output.find("combo class=ComboBox dropdown=1 enabled=1 count=31 text=7 items=" +
                               items),
            std::string::npos)
      << probe->output;
  const std::optional<e2e::Point> origin = ContainerOrigin(probe->output);
  ASSERT_TRUE(origin.has_value()) << probe->output;

  const e2e::Point o = *origin;
  // The dialog paints its controls one by one after it shows.
  const auto all_drawn = [o](const QImage& shot) {
    return std::all_of(std::begin(kLooks), std::end(kLooks),
                       [&](const Look& look) { return Shows(shot, o, look); });
  };
  const std::optional<QImage> shot = ShotWhen(kDialogDrawn, all_drawn);
  ASSERT_TRUE(shot.has_value());
  for (const Look& look : kLooks) {
    EXPECT_TRUE(Shows(*shot, o, look))
        << look.what << ": " << e2e::Describe(*shot, {o.x + look.dx, o.y + look.dy});
  }
  EXPECT_GT(e2e::Count(*shot, QRect(o.x + 114, o.y + 54, 20, 16), Dark), 0)
      << "no track number in the combo box";

  ASSERT_TRUE(Press(o, kCancel));
  EXPECT_EQ(dialog_->WaitFor(kEndsOnInput), 0);
}

// The pointer over the caption is over the button: the caption has no window
// of its own. Off it, the button's poll turns the face back.
TEST_F(WineDialog, HighlightsTheButtonUnderThePointerUntilItLeaves) {
  const std::optional<HelperRun> probe = StartDialog({"/c"}, "");
  ASSERT_TRUE(probe.has_value());
  const std::optional<e2e::Point> origin = ContainerOrigin(probe->output);
  ASSERT_TRUE(origin.has_value()) << probe->output;
  const auto border_is = [&](QColor colour) {
    return WaitUntilShown(*origin, TopRowOf(kSave, colour));
  };

  ASSERT_TRUE(MoveTo(Display(), CentreOf(*origin, kSave)));
  EXPECT_TRUE(border_is(kHighLightBorder)) << "no highlight with the pointer over the caption";
  ASSERT_TRUE(MoveTo(Display(), {origin->x + 200, origin->y + 200}));
  EXPECT_TRUE(border_is(kNormalBorder)) << "still highlighted after the pointer left";
  EXPECT_EQ(RunHelper("dialog_probe", {"close"}).exit_code, 0);
  EXPECT_EQ(dialog_->WaitFor(kEndsOnInput), 0);
}

// Wine's drive Z: is the root of the file system.
std::string WindowsPath(const fs::path& path) {
  std::string windows = "Z:" + path.string();
  for (char& c : windows) {
    if (c == '/') c = '\\';
  }
  return windows;
}

// The file chooser gets its file type and title through the ANSI code page,
// and gives back a name that is not ASCII the same way: 曲 is 8B C8 in
// Shift-JIS.
TEST_F(WineDialog, SavesTheMusicFileChosenInTheSystemsFileChooser) {
  const std::optional<HelperRun> probe = StartDialog({"/c"}, "");
  ASSERT_TRUE(probe.has_value());
  const std::optional<e2e::Point> origin = ContainerOrigin(probe->output);
  ASSERT_TRUE(origin.has_value()) << probe->output;
  const fs::path folder = SaverFolder(0);
  std::ofstream(folder / "曲.mp3") << "";

  ASSERT_TRUE(ClickOn(*origin, kMusicFile));
  ASSERT_TRUE(Press(*origin, kChooseFile));
  const HelperRun chooser = RunHelper("file_chooser", {WindowsPath(folder / "曲.mp3")});
  ASSERT_EQ(chooser.exit_code, 0) << chooser.output;
  EXPECT_NE(chooser.output.find("filter=BGMﾌｧｲﾙ (MP3 WAV)"), std::string::npos) << chooser.output;
  // Without a file so far, the program's own folder.
  EXPECT_NE(chooser.output.find("folder=" + folder.filename().string()), std::string::npos)
      << chooser.output;
  ASSERT_TRUE(e2e::WaitUntil(kDialogDrawn, [] {
    return e2e::VisibleWindows(Display(), "^ﾌｧｲﾙを開く$").empty();
  })) << "the file chooser stayed";
  ASSERT_TRUE(Press(*origin, kSave));
  EXPECT_EQ(dialog_->WaitFor(kEndsOnInput), 0) << "the program did not end";

  // Without a file beside the program, the user's own.
  const std::string chosen = WindowsPath(folder) + "\\\x8B\xC8.mp3";
  EXPECT_EQ(SettingsLines(UsersSettingsFolder() / "Orvella.ini"),
            (std::vector<std::string>{"[Section]", kDataKey + "=1", kKindKey + "=2",
                                      kRepeatKey + "=0", kFileKey + "=" + chosen}));
}

// A saver installed where a standard user may not write (System32) keeps
// the settings in the user's own roaming folder, which the first Save makes;
// nothing lands beside the program.
TEST_F(WineDialog, WithoutAFileBesideTheProgramSaveWritesTheUsersOwn) {
  const std::optional<HelperRun> probe = StartDialog({"/c"}, "");
  ASSERT_TRUE(probe.has_value());
  const std::optional<e2e::Point> origin = ContainerOrigin(probe->output);
  ASSERT_TRUE(origin.has_value()) << probe->output;
  ASSERT_FALSE(fs::exists(UsersSettingsFolder()));
  ASSERT_TRUE(TurnTheDataOff(*origin));
  ASSERT_TRUE(Press(*origin, kSave));
  EXPECT_EQ(dialog_->WaitFor(kEndsOnInput), 0) << "the program did not end";
  EXPECT_EQ(SettingsLines(UsersSettingsFolder() / "Orvella.ini"),
            (std::vector<std::string>{"[Section]", kDataKey + "=0", kKindKey + "=0",
                                      kRepeatKey + "=0", kFileKey + "="}));
  EXPECT_FALSE(fs::exists(SaverFolder(0) / "Orvella.ini"));

  // The next start reads them there.
  const std::optional<HelperRun> again = StartDialog({"/c"}, "");
  ASSERT_TRUE(again.has_value());
  const std::optional<e2e::Point> moved = ContainerOrigin(again->output);
  ASSERT_TRUE(moved.has_value()) << again->output;
  EXPECT_TRUE(WaitUntilShown(*moved, kDataOffChosen)) << "the data lines were not off";
  EXPECT_EQ(RunHelper("dialog_probe", {"close"}).exit_code, 0);
  EXPECT_EQ(dialog_->WaitFor(kEndsOnInput), 0);
}

// A Save that cannot write tells why in a message box over the dialog,
// which stays open for Cancel. Here a folder holds the file's place in the
// user's settings folder (a read-only file would not do: Wine run by root
// writes it all the same); it stays as it was.
TEST_F(WineDialog, AFailedSaveIsToldAndTheDialogStaysOpen) {
  const fs::path ini = UsersSettingsFolder() / "Orvella.ini";
  fs::create_directories(ini);
  const std::optional<HelperRun> probe = StartDialog({"/c"}, "");
  ASSERT_TRUE(probe.has_value());
  const std::optional<e2e::Point> origin = ContainerOrigin(probe->output);
  ASSERT_TRUE(origin.has_value()) << probe->output;
  const std::optional<std::string> dialog =
      e2e::WaitForVisibleWindow(Display(), kDialogTitle, *dialog_);
  ASSERT_TRUE(dialog) << "the dialog has no window X shows";

  ASSERT_TRUE(TurnTheDataOff(*origin));
  ASSERT_TRUE(Press(*origin, kSave));
  const std::optional<std::string> box =
      e2e::WaitForAnotherVisibleWindow(Display(), kDialogTitle, *dialog, *dialog_);
  ASSERT_TRUE(box) << "no message box beside the dialog";
  // X never names the box's window as the focused one under Wine; the box
  // is active by the time it has drawn itself.
  EXPECT_TRUE(e2e::WaitUntilStill(Display(), *box, TestName() + ".message"))
      << "the message box was not drawn";
  EXPECT_FALSE(dialog_->WaitFor(milliseconds(0))) << "the dialog closed";
  ASSERT_TRUE(e2e::Xdotool(Display(), {"key", "Return"}));
  ASSERT_TRUE(e2e::WaitUntilGone(Display(), kDialogTitle, *box)) << "Enter left the message box";
  ASSERT_TRUE(Press(*origin, kCancel));
  EXPECT_EQ(dialog_->WaitFor(kEndsOnInput), 0) << "the program did not end";
  EXPECT_TRUE(fs::is_directory(ini));
  EXPECT_TRUE(fs::is_empty(ini));
  EXPECT_FALSE(fs::exists(SaverFolder(0) / "Orvella.ini"));
}

// Enter and Escape are 設定's and ｷｬﾝｾﾙ's clicks, through the dialog
// manager's default and cancel commands.
struct EndCase {
  const char* name;
  std::optional<TwipsPlace> button;
  const char* key;  // with no button either, the close box
  bool saves;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class WineDialogEnd : public WineDialog, public testing::WithParamInterface<EndCase> {};

TEST_P(WineDialogEnd, EndsTheProgramWritingOnlyOnSave) {
  const EndCase& c = GetParam();
  const std::optional<HelperRun> probe = StartDialog({"/c"}, kMusicCdIni);
  ASSERT_TRUE(probe.has_value());
  const std::optional<e2e::Point> origin = ContainerOrigin(probe->output);
  ASSERT_TRUE(origin.has_value()) << probe->output;

  ASSERT_TRUE(TurnTheDataOff(*origin));
  if (c.button) {
    ASSERT_TRUE(Press(*origin, *c.button));
  } else if (c.key) {
    ASSERT_TRUE(e2e::Xdotool(Display(), {"key", c.key}));
  } else {
    EXPECT_EQ(RunHelper("dialog_probe", {"close"}).exit_code, 0);
  }
  EXPECT_EQ(dialog_->WaitFor(kEndsOnInput), 0) << "the program did not end";

  const fs::path ini = SaverFolder(0) / "Orvella.ini";
  if (!c.saves) {
    EXPECT_EQ(Contents(ini), kMusicCdIni);
    return;
  }
  EXPECT_EQ(SettingsLines(ini),
            (std::vector<std::string>{"[Section]", kKindKey + "=1", kRepeatKey + "=7",
                                      kDataKey + "=0", kFileKey + "="}));
}

const EndCase kEndCases[] = {
    {"save", kSave, nullptr, true},
    {"cancel", kCancel, nullptr, false},
    {"close_box", std::nullopt, nullptr, false},
    {"enter", std::nullopt, "Return", true},
    {"escape", std::nullopt, "Escape", false},
};

INSTANTIATE_TEST_SUITE_P(Ways, WineDialogEnd, testing::ValuesIn(kEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The one-line labels that sit at their left edge, in their order.
struct LabelLine {
  const char* text;
  TwipsPlace place;
};
const LabelLine kOneLineLabels[] = {
    {"音楽CD", {660, 840, 645, 195}},    {"なし", {660, 1140, 330, 195}},
    {"MP3、WAV", {660, 1440, 900, 195}}, {"曲目をﾘﾋﾟｰﾄ", {2340, 840, 990, 195}},
    {"なし", {5880, 780, 330, 195}},     {"あり", {6720, 780, 330, 195}},
};

bool Ink(QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; }

// How far the label's white ink reaches from its left edge, looking no
// further than the text's width could take it.
int InkWidth(const QImage& shot, e2e::Point origin, const LabelLine& label, int extent) {
  const e2e::Point at = TopLeftOf(origin, label.place);
  int width = 0;
  for (int x = 0; x < extent + 2; ++x) {
    for (int y = 0; y < kLabelRows; ++y) {
      if (Ink(shot.pixelColor(at.x + x, at.y + y))) width = x + 1;
    }
  }
  return width;
}

std::vector<int> Extents(const std::string& helper_output) {
  std::vector<int> extents;
  std::istringstream lines(helper_output);
  std::string word;
  for (int extent = 0; lines >> word >> extent;) extents.push_back(extent);
  return extents;
}

// The font Windows gives the dialog is wider than the program's, yet each
// label one line high shows its text whole: its ink reaches as far as the
// text's width in that font, bar the last glyph's side bearing.
TEST_F(WineDialog, ShowsEachOneLineLabelWhole) {
  const std::optional<HelperRun> probe = StartDialog({"/c"}, kMusicCdIni);
  ASSERT_TRUE(probe.has_value());
  const std::optional<e2e::Point> origin = ContainerOrigin(probe->output);
  ASSERT_TRUE(origin.has_value()) << probe->output;
  std::vector<std::string> texts;
  for (const LabelLine& label : kOneLineLabels) texts.emplace_back(label.text);
  const HelperRun measured = RunHelper("label_extents", texts);
  ASSERT_EQ(measured.exit_code, 0) << measured.output;
  const std::vector<int> extents = Extents(measured.output);
  ASSERT_EQ(extents.size(), texts.size()) << measured.output;

  constexpr int kBearing = 3;
  const auto whole = [&](const QImage& shot, std::size_t i) {
    return InkWidth(shot, *origin, kOneLineLabels[i], extents[i]) >= extents[i] - kBearing;
  };
  const std::optional<QImage> shot = ShotWhen(kDialogDrawn, [&](const QImage& s) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (!whole(s, i)) return false;
    }
    return true;
  });
  ASSERT_TRUE(shot.has_value());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_TRUE(whole(*shot, i)) << texts[i] << ": ink "
                                 << InkWidth(*shot, *origin, kOneLineLabels[i], extents[i])
                                 << " pixels wide of the text's " << extents[i];
  }
  ASSERT_TRUE(Press(*origin, kCancel));
  EXPECT_EQ(dialog_->WaitFor(kEndsOnInput), 0);
}

// The focus mark of a focused button's face begins 3 pixels into it.
const QColor kFocusMark(0x14, 0x24, 0x80);

bool Highlight(QColor c) { return c.blue() >= 100 && c.red() < 100 && c.green() < 160; }

struct TabCase {
  const char* name;
  bool music_file;  // else the music CD
  // The controls Tab stops at, in their order.
  std::vector<std::string> order;
};

void PrintTo(const TabCase& c, std::ostream* os) { *os << c.name; }

class WineDialogTab : public WineDialog, public testing::WithParamInterface<TabCase> {
 protected:
  // The control the focus moves to from `before`, once the dialog shows one
  // other than that; what it shows when the time ran out first.
  std::string FocusMovedFrom(e2e::Point origin, const std::string& before) {
    const std::optional<QImage> shot = ShotWhen(kDialogDrawn, [&](const QImage& s) {
      const std::string now = Focused(s, origin);
      return now != before && now.front() != '(';
    });
    return shot ? Focused(*shot, origin) : "no screenshot";
  }

  // The control that shows the focus: a button its focus mark, the repeat
  // box (when no button has it) its text selected.
  static std::string Focused(const QImage& shot, e2e::Point origin) {
    std::vector<std::string> focused;
    const std::pair<const char*, TwipsPlace> buttons[] = {
        {"...", kChooseFile}, {"設定", kSave}, {"ｷｬﾝｾﾙ", kCancel}};
    for (const auto& [name, place] : buttons) {
      const e2e::Point at = TopLeftOf(origin, place);
      if (shot.pixelColor(at.x + 3, at.y + 3) == kFocusMark) focused.push_back(name);
    }
    // Wine's combo box keeps its text selected once the focus has left it.
    const e2e::Point field = TopLeftOf(origin, kRepeat);
    if (focused.empty() && e2e::Count(shot,
                                      QRect(field.x, field.y, kRepeat.width / kTwipsPerPixel,
                                            kRepeat.height / kTwipsPerPixel),
                                      Highlight) > 10) {
      focused.push_back("repeat");
    }
    if (focused.size() == 1) return focused[0];
    std::string several = "(";
    for (const std::string& name : focused) several += " " + name;
    return several + " )";
  }
};

// Tab goes round the controls that take the focus, in their order, and
// Shift+Tab back; Space presses the focused button.
TEST_P(WineDialogTab, MovesTheFocusThroughTheControlsInOrder) {
  const TabCase& c = GetParam();
  std::string ini = kMusicCdIni;
  if (c.music_file) {
    const fs::path music = fs::path(ORVELLA_E2E_OUTPUT) / (TestName() + ".music");
    fs::create_directories(music);
    std::ofstream(music / "a.mp3") << "x";
    ini = "[Section]\r\n" + kKindKey + "= 2\r\n" + kFileKey + "=" + WindowsPath(music / "a.mp3") +
          "\r\n";
  }
  const std::optional<HelperRun> probe = StartDialog({"/c"}, ini);
  ASSERT_TRUE(probe.has_value());
  const std::optional<e2e::Point> origin = ContainerOrigin(probe->output);
  ASSERT_TRUE(origin.has_value()) << probe->output;
  // A click on a label makes the dialog the window the keys go to and gives
  // no control the focus.
  ASSERT_TRUE(ClickOn(*origin, {4740, 360, 1695, 195}));
  const std::size_t n = c.order.size();
  std::string now = "( )";
  std::vector<std::string> forward;
  for (std::size_t i = 0; i <= n; ++i) {
    EXPECT_TRUE(e2e::Xdotool(Display(), {"key", "Tab"}));
    now = FocusMovedFrom(*origin, now);
    forward.push_back(now);
  }
  std::vector<std::string> expected = c.order;
  expected.push_back(c.order[0]);
  EXPECT_EQ(forward, expected) << "from the form, Tab goes to the first control";
  std::vector<std::string> back;
  for (std::size_t i = 0; i < n; ++i) {
    EXPECT_TRUE(e2e::Xdotool(Display(), {"key", "shift+Tab"}));
    now = FocusMovedFrom(*origin, now);
    back.push_back(now);
  }
  EXPECT_EQ(back, std::vector<std::string>(expected.rbegin() + 1, expected.rend()));

  for (int i = 0; i < 4 && now != "ｷｬﾝｾﾙ"; ++i) {
    EXPECT_TRUE(e2e::Xdotool(Display(), {"key", "Tab"}));
    now = FocusMovedFrom(*origin, now);
  }
  ASSERT_TRUE(e2e::Xdotool(Display(), {"key", "space"}));
  EXPECT_EQ(dialog_->WaitFor(kEndsOnInput), 0) << "Space did not press ｷｬﾝｾﾙ";
  EXPECT_EQ(Contents(SaverFolder(0) / "Orvella.ini"), ini);
}

INSTANTIATE_TEST_SUITE_P(Settings, WineDialogTab,
                         testing::Values(TabCase{"MusicCd", false, {"repeat", "設定", "ｷｬﾝｾﾙ"}},
                                         TabCase{"MusicFile", true, {"...", "設定", "ｷｬﾝｾﾙ"}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SwitchCase {
  const char* name;
  const char* tail;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class WineDialogSwitch : public WineDialog, public testing::WithParamInterface<SwitchCase> {};

// The control panel of Windows itself sends "/c:" and its window's handle.
TEST_P(WineDialogSwitch, OpensTheDialog) {
  ASSERT_TRUE(StartDialog({GetParam().tail}, "", {"close"}).has_value());
  EXPECT_EQ(dialog_->WaitFor(kEndsOnInput), 0);
  EXPECT_FALSE(fs::exists(SaverFolder(0) / "Orvella.ini")) << "the close box wrote the settings";
}

const SwitchCase kSwitchCases[] = {
    {"plain", "/c"},
    {"upper_case", "/C"},
    {"with_the_control_panels_window", "/c:197334"},
};

INSTANTIATE_TEST_SUITE_P(Forms, WineDialogSwitch, testing::ValuesIn(kSwitchCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wine
