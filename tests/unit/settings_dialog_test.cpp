// The settings dialog on the test backend: its initial state, the choices,
// the file chooser, Save and Cancel, the gradient and the zoom effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "settings/settings_dialog.h"
#include "tests/unit/harness.h"
#include "toolkit/test/test_system.h"

namespace tk::test {

// A failure shows the write as its four texts.
void PrintTo(const ProfileWrite& w, std::ostream* os) {
  *os << ::testing::PrintToString(std::array{w.file, w.section, w.key, w.value});
}

}  // namespace tk::test

namespace {

using orvella::Orvella_P;
using orvella::Settings;
using tk::test::DrawAnimatedRectsArgs;
using tk::test::LineArgs;
using tk::test::Op;
using tk::test::ProfileWrite;
using tk::test::ScriptFinished;
using tk::test::TestDialogForm;
using tk::test::TestSurface;
using tk::test::TestSystem;

constexpr char16_t kIni[] = u"/opt/orvella/Orvella.ini";

Settings Loaded(num::Integer data_mode, num::Integer bgm_kind, num::Integer bgm_repeat = 0,
                tk::Text bgm_file = {}) {
  return {.DataMode = data_mode,
          .BgmKind = bgm_kind,
          .BgmRepeat = bgm_repeat,
          .BgmFile = std::move(bgm_file),
          .BgmDir = u"/opt/orvella",
          .IniFile = kIni};
}

// Which of a group's option pictures show the chosen mark, by index.
template <std::size_t N>
using Marks = std::array<bool, N>;

// The dialog shown with settings as loaded; a test acts at the first yield of
// the modal loop, as the user would.
struct Dialog {
  explicit Dialog(Settings loaded) : settings(std::move(loaded)) {}

  void Show(std::function<void()> act = {}) {
    sys.OnEveryYield([this, act](long n) {
      if (n == 1 && act) act();
    });
    sys.StopAtYield(2);
    try {
      dialog.Show();
    } catch (const ScriptFinished&) {
      closed = false;
      return;
    }
    closed = true;
  }

  TestDialogForm& Form() { return *sys.Dialogs().LastForm(); }
  TestSurface& Button(const tk::Text& caption) { return *Form().SurfaceWithCaption(caption); }
  tk::test::TestImage& ImageAt(int left, int top) { return *Form().ImageAt(left, top); }
  tk::test::TestComboBox& Repeat() { return *Form().FirstComboBox(); }
  tk::test::TestTextLabel& Label(const tk::Text& caption) {
    return *Form().LabelWithCaption(caption);
  }
  tk::test::TestTextLabel& FileLabel() {
    for (const auto& label : Form().Frames()[0]->TextLabels()) {
      if (label->Now().single_border) return *label;
    }
    throw std::logic_error("no file label");
  }

  Marks<3> MusicMarks() { return {Chosen(420, 1140), Chosen(420, 840), Chosen(420, 1440)}; }
  Marks<2> DataMarks() { return {Chosen(5640, 780), Chosen(6480, 780)}; }
  bool Chosen(int left, int top) { return ImageAt(left, top).Picture() == "mark_chosen"; }
  bool Enabled(const tk::Text& button) { return Button(button).Label(0).Enabled(); }

  void Click(const tk::Text& button) {
    const auto& h = Button(button).Handlers();
    h.mouse_down({.button = tk::kLeftButton});
    h.mouse_up({.button = tk::kLeftButton});
  }
  void PressMusic(int left, int top, int mouse_button) {
    ImageAt(left, top).Handlers().mouse_down({.button = mouse_button});
  }

  TestSystem sys;
  Settings settings;
  Orvella_P dialog{sys, settings};
  bool closed = false;
};

TEST(SettingsDialog, IsDesignedAsAFixedDialogWithItsTitle) {
  Dialog d(Loaded(1, 0));
  const auto& design = d.Form().Design();
  EXPECT_EQ(design.caption, u"Orvellaの設定");
  EXPECT_EQ(design.width, 8445);
  EXPECT_EQ(design.height, 3945);
  EXPECT_EQ(design.back_colour, tk::Rgb(0xC0, 0xC0, 0xC0));
  ASSERT_EQ(d.Form().Frames().size(), 1u);
  const auto& frame = d.Form().Frames()[0]->Design();
  EXPECT_EQ(frame.place, (tk::Place{120, 120, 8175, 3660}));
  EXPECT_EQ(frame.picture, "dialog_backdrop");
}

TEST(SettingsDialog, LabelsReadAndSitAsDesigned) {
  Dialog d(Loaded(1, 0));
  struct Case {
    const char16_t* text;
    tk::Place place;
    bool centred;
  } cases[] = {
      {u"BGM", {300, 360, 1665, 195}, true},
      {u"音楽CD", {660, 840, 645, 195}, false},
      {u"なし", {660, 1140, 330, 195}, false},
      {u"MP3、WAV", {660, 1440, 900, 195}, false},
      {u"曲目をﾘﾋﾟｰﾄ", {2340, 840, 990, 195}, false},
      {u"惑星のﾃﾞｰﾀ説明", {4740, 360, 1695, 195}, true},
      {u"なし", {5880, 780, 330, 195}, false},
      {u"あり", {6720, 780, 330, 195}, false},
      {orvella::kMakersPage, {420, 3240, 3105, 195}, false},
  };
  const tk::Font font{.name = u"ＭＳ Ｐゴシック", .point_size = 9.75, .japanese_charset = true};
  const auto& labels = d.Form().Frames()[0]->TextLabels();
  // Two labels read "なし": each is told by its place.
  EXPECT_EQ(labels.size(), std::size(cases) + 1) << "and the file's label";
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << (&c - cases));
    const auto found = std::find_if(labels.begin(), labels.end(), [&c](const auto& label) {
      return label->Caption() == c.text && label->Now().place == c.place;
    });
    ASSERT_NE(found, labels.end()) << "a label is not where it belongs";
    const auto* label = found->get();
    EXPECT_EQ(label->Now().centred, c.centred);
    EXPECT_EQ(label->Now().fore_colour, tk::Rgb(255, 255, 255));
    tk::Font expected = font;
    expected.underline = c.text == orvella::kMakersPage;
    EXPECT_EQ(label->Now().font, expected);
  }
  EXPECT_TRUE(d.Label(orvella::kMakersPage).Now().hand_pointer);
  EXPECT_EQ(d.FileLabel().Now().place, (tk::Place{660, 1740, 7215, 495}));
  const auto& outlines = d.Form().Frames()[0]->Outlines();
  ASSERT_EQ(outlines.size(), 2u);
  EXPECT_EQ(outlines[0].first, (tk::Place{300, 300, 1695, 315}));
  EXPECT_EQ(outlines[1].first, (tk::Place{4740, 300, 1695, 315}));
  EXPECT_EQ(d.Button(u"...").Where(), (tk::Place{1680, 1380, 555, 315}));
  EXPECT_EQ(d.Button(u"設定").Where(), (tk::Place{6660, 2580, 1215, 375}));
  EXPECT_EQ(d.Button(u"ｷｬﾝｾﾙ").Where(), (tk::Place{6660, 3000, 1215, 375}));
  EXPECT_EQ(d.Button(u"設定").Label(0).Now().font, font);
}

TEST(SettingsDialog, ShowsTheLoadedSettings) {
  struct Case {
    num::Integer data_mode, bgm_kind, bgm_repeat;
    Marks<3> music;
    Marks<2> data;
    bool repeat_enabled, file_enabled;
    const char16_t* repeat_text;
  } cases[] = {
      {1, 0, 0, {true, false, false}, {false, true}, false, false, u""},
      {0, 1, 7, {false, true, false}, {true, false}, true, false, u"7"},
      {1, 2, 0, {false, false, true}, {false, true}, false, true, u""},
      {5, 7, 12, {false, false, false}, {false, false}, false, false, u"12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "DataMode " << c.data_mode << ", BgmKind " << c.bgm_kind);
    Dialog d(Loaded(c.data_mode, c.bgm_kind, c.bgm_repeat, u"/m/a.mp3"));
    d.Show();
    EXPECT_EQ(d.MusicMarks(), c.music);
    EXPECT_EQ(d.DataMarks(), c.data);
    EXPECT_EQ(d.Repeat().Enabled(), c.repeat_enabled);
    EXPECT_EQ(d.Enabled(u"..."), c.file_enabled);
    EXPECT_EQ(d.Repeat().CurrentText(), c.repeat_text);
    EXPECT_EQ(d.FileLabel().Caption(), u"/m/a.mp3");
    EXPECT_EQ(d.settings.DataMode, c.data_mode) << "an odd value stays";
    EXPECT_EQ(d.settings.BgmKind, c.bgm_kind);
  }
}

TEST(SettingsDialog, TheRepeatListHoldsTheEmptyTextThenOneToThirty) {
  Dialog d(Loaded(1, 1));
  d.Show();
  std::vector<tk::Text> expected = {u""};
  for (int i = 1; i <= 30; ++i) {
    const std::string digits = std::to_string(i);
    expected.emplace_back(digits.begin(), digits.end());
  }
  EXPECT_EQ(d.Repeat().Items(), expected);
  EXPECT_EQ(d.Repeat().Design().place, (tk::Place{1680, 780, 615, 300}));
}

TEST(SettingsDialog, LoadsInOrderAndZoomsOpenFromThePointer) {
  Dialog d(Loaded(1, 0));
  d.sys.Dialogs().pointer = tk::Point{400, 300};
  d.Show();
  const auto calls = d.sys.Log().Only({Op::kDialogMove, Op::kGetCursorPos, Op::kDrawAnimatedRects,
                                       Op::kMousePointer, Op::kShowModal});
  ASSERT_EQ(calls.size(), 5u);
  // (1024 x 15 - 8445) / 2 and (768 x 15 - 3945) / 3, remainders dropped.
  EXPECT_EQ(calls[0].ToString(), "DialogMove(3457, 2525)");
  EXPECT_EQ(calls[1].op, Op::kGetCursorPos);
  const tk::Rect window = d.Form().ScreenRect();
  const DrawAnimatedRectsArgs zoom = {double(d.Form().WindowHandle()),
                                      3,
                                      400,
                                      300,
                                      400,
                                      300,
                                      double(window.left),
                                      double(window.top),
                                      double(window.right),
                                      double(window.bottom)};
  EXPECT_EQ(calls[2].As<DrawAnimatedRectsArgs>(), zoom);
  EXPECT_EQ(calls[3].ToString(), "MousePointer(0)");
  EXPECT_EQ(calls[4].op, Op::kShowModal);
}

TEST(SettingsDialog, ZoomsClosedIntoThePointSavedAtLoad) {
  for (const bool pointer_known : {true, false}) {
    Dialog d(Loaded(1, 0));
    if (!pointer_known) d.sys.Dialogs().pointer.reset();
    d.Show([&d] {
      d.sys.Dialogs().pointer = tk::Point{5, 6};
      d.Click(u"ｷｬﾝｾﾙ");
    });
    const auto zooms = d.sys.Log().Only(Op::kDrawAnimatedRects);
    ASSERT_EQ(zooms.size(), 2u);
    const tk::Rect window = d.Form().ScreenRect();
    const double x = pointer_known ? 400 : 0;
    const double y = pointer_known ? 300 : 0;
    const DrawAnimatedRectsArgs closing = {double(d.Form().WindowHandle()),
                                           3,
                                           double(window.left),
                                           double(window.top),
                                           double(window.right),
                                           double(window.bottom),
                                           x,
                                           y,
                                           x,
                                           y};
    EXPECT_EQ(zooms[1].As<DrawAnimatedRectsArgs>(), closing);
    EXPECT_EQ(zooms[0].As<DrawAnimatedRectsArgs>().from_left, x);
  }
}

TEST(SettingsDialog, PaintsTheGradientWhenFirstShown) {
  Dialog d(Loaded(1, 0));
  d.Show();
  const auto lines = d.sys.Log().Only(Op::kLine);
  // A client area 557 x 238 pixels: rows 0 to 238, both included.
  ASSERT_EQ(lines.size(), 239u);
  struct Row {
    int y;
    int b;
  } rows[] = {{0, 0}, {1, 3}, {30, 85}, {60, 157}, {119, 220}, {200, 106}, {237, 3}, {238, 0}};
  for (const Row& r : rows) {
    const auto& line = lines[static_cast<std::size_t>(r.y)];
    const LineArgs expected = {0, double(r.y), 557, double(r.y),
                               double(tk::Rgb(r.b, r.b, r.b + 30))};
    EXPECT_EQ(line.As<LineArgs>(), expected) << r.y;
  }
}

TEST(SettingsDialog, AnyMouseButtonOnAMusicOptionChoosesIt) {
  struct Case {
    int index;
    int top;
    const char16_t* text;  // "なし" of the music group is the first on the form
    Marks<3> music;
    bool repeat_enabled;
    bool file_enabled;
  } cases[] = {
      {1, 840, u"音楽CD", {false, true, false}, true, false},
      {0, 1140, u"なし", {true, false, false}, false, false},
      {2, 1440, u"MP3、WAV", {false, false, true}, false, true},
  };
  for (const Case& c : cases) {
    for (const int button : {tk::kLeftButton, tk::kRightButton, tk::kMiddleButton}) {
      for (const bool on_text : {false, true}) {
        SCOPED_TRACE(testing::Message() << "index " << c.index << " button " << button
                                        << (on_text ? " on the text" : " on the mark"));
        Dialog d(Loaded(1, 7, 0, u"/m/a.mp3"));
        d.Show([&] {
          const tk::MouseEvent down{.button = button};
          if (on_text) {
            d.Label(c.text).Handlers().mouse_down(down);
          } else {
            d.ImageAt(420, c.top).Handlers().mouse_down(down);
          }
        });
        EXPECT_EQ(d.settings.BgmKind, c.index);
        EXPECT_EQ(d.MusicMarks(), c.music);
        EXPECT_EQ(d.Repeat().Enabled(), c.repeat_enabled);
        EXPECT_EQ(d.Enabled(u"..."), c.file_enabled);
        EXPECT_EQ(d.FileLabel().Caption(), u"/m/a.mp3") << "the file stays shown";
      }
    }
  }
}

TEST(SettingsDialog, TheEnablingRuleHoldsThroughAnySequenceOfChoices) {
  Dialog d(Loaded(1, 2));
  d.Show([&d] {
    for (const int top : {840, 1440, 1140, 840, 840, 1440}) {
      d.PressMusic(420, top, tk::kLeftButton);
      const bool cd = top == 840;
      const bool file = top == 1440;
      EXPECT_EQ(d.Repeat().Enabled(), cd) << top;
      EXPECT_EQ(d.Enabled(u"..."), file) << top;
    }
  });
}

TEST(SettingsDialog, DataOptionsReactOnlyToAClick) {
  Dialog d(Loaded(1, 0));
  d.Show([&d] {
    EXPECT_FALSE(d.ImageAt(5640, 780).Handlers().mouse_down);
    EXPECT_FALSE(d.Label(u"あり").Handlers().mouse_down);
    d.ImageAt(5640, 780).Handlers().click();
    EXPECT_EQ(d.settings.DataMode, 0);
    EXPECT_EQ(d.DataMarks(), (Marks<2>{true, false}));
    d.Label(u"あり").Handlers().click();
    EXPECT_EQ(d.settings.DataMode, 1);
    EXPECT_EQ(d.DataMarks(), (Marks<2>{false, true}));
  });
}

TEST(SettingsDialog, ADataChoiceMendsAnOutOfRangeSetting) {
  Dialog e(Loaded(5, 0));
  e.Show([&e] { e.ImageAt(6480, 780).Handlers().click(); });
  EXPECT_EQ(e.settings.DataMode, 1);
  EXPECT_EQ(e.DataMarks(), (Marks<2>{false, true}));
}

std::vector<ProfileWrite> Writes(Dialog& d) { return d.sys.PrivateProfile().Writes(); }

TEST(SettingsDialog, SaveWritesTheFourKeysInOrderThenCloses) {
  Dialog d(Loaded(5, 7, 3, u"/m/a.mp3"));
  d.Show([&d] {
    d.Repeat().SetText(u"9");
    d.Click(u"設定");
  });
  EXPECT_TRUE(d.closed);
  const std::vector<ProfileWrite> expected = {
      {kIni, u"Section", u"惑星ﾃﾞｰﾀ", u" 5"},
      {kIni, u"Section", u"BGM区分", u" 7"},
      {kIni, u"Section", u"BGMﾘﾋﾟｰﾄ", u" 9"},
      {kIni, u"Section", u"BGMﾌｧｲﾙ", u"/m/a.mp3"},
  };
  EXPECT_EQ(Writes(d), expected);
  EXPECT_EQ(d.settings.BgmRepeat, 9);
  const auto tail =
      orvella::testing::Names(d.sys.Log().Only({Op::kDialogUnload, Op::kDrawAnimatedRects}));
  EXPECT_EQ(tail,
            (std::vector<std::string>{"DrawAnimatedRects", "DialogUnload", "DrawAnimatedRects"}));
}

// Enter is the default button's click and Escape the cancel button's.
TEST(SettingsDialog, EnterSavesAndEscapeCancels) {
  Dialog enter(Loaded(0, 1, 3, u"/m/a.mp3"));
  enter.Show([&] {
    enter.ImageAt(6480, 780).Handlers().click();
    enter.Form().PressEnter();
  });
  EXPECT_TRUE(enter.closed);
  const std::vector<ProfileWrite> expected = {
      {kIni, u"Section", u"惑星ﾃﾞｰﾀ", u" 1"},
      {kIni, u"Section", u"BGM区分", u" 1"},
      {kIni, u"Section", u"BGMﾘﾋﾟｰﾄ", u" 3"},
      {kIni, u"Section", u"BGMﾌｧｲﾙ", u"/m/a.mp3"},
  };
  EXPECT_EQ(Writes(enter), expected);

  Dialog escape(Loaded(0, 1));
  escape.Show([&] {
    escape.ImageAt(6480, 780).Handlers().click();
    escape.Form().PressEscape();
  });
  EXPECT_TRUE(escape.closed);
  EXPECT_TRUE(Writes(escape).empty());
  EXPECT_EQ(escape.sys.Log().Count(Op::kDrawAnimatedRects), 2u) << "zooms closed too";
}

TEST(SettingsDialog, SaveReadsTheRepeatTextAsANumberRoundedHalfToEven) {
  struct Case {
    const char16_t* text;
    const char16_t* written;
    // clang-format off
  } cases[] = {
      {u"", u" 0"},     {u"12", u" 12"}, {u"abc", u" 0"},   {u"2.5", u" 2"},
      {u"3.5", u" 4"},  {u"45", u" 45"}, {u"99999", u" 0"}, {u" 7 ", u" 7"},
      {u"-3", u"-3"},   {u"1e2", u" 0"}, {u"32767", u" 32767"}, {u"-32768.4", u"-32768"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    // The box is read even while disabled (no CD chosen).
    Dialog d(Loaded(1, 0, 5));
    d.Show([&] {
      d.Repeat().SetText(c.text);
      d.Click(u"設定");
    });
    ASSERT_EQ(Writes(d).size(), 4u);
    EXPECT_EQ(Writes(d)[2].value, c.written);
  }
}

TEST(SettingsDialog, ChoicesThenSaveWriteWhatWasChosen) {
  // "MP3、WAV" without a file: kind 2 and the empty file.
  Dialog file_kind(Loaded(1, 0));
  file_kind.Show([&] {
    file_kind.PressMusic(420, 1440, tk::kLeftButton);
    file_kind.Click(u"設定");
  });
  EXPECT_EQ(Writes(file_kind)[1].value, u" 2");
  EXPECT_EQ(Writes(file_kind)[3].value, u"");

  // A file chosen, then the CD: the file's path is still written.
  Dialog cd(Loaded(1, 2));
  cd.sys.Dialogs().chosen_file = u"/music/b.wav";
  cd.Show([&] {
    cd.Click(u"...");
    cd.PressMusic(420, 840, tk::kRightButton);
    cd.Click(u"設定");
  });
  EXPECT_EQ(Writes(cd)[1].value, u" 1");
  EXPECT_EQ(Writes(cd)[3].value, u"/music/b.wav");
}

// A Save that cannot write tells the user, in the dialog's language, with the
// file's path and the system's reason, and leaves the dialog open; the write
// that failed is the last one tried.
TEST(SettingsDialog, AFailedSaveIsToldAndTheDialogStaysOpen) {
  for (const std::size_t failing : {0u, 1u, 2u, 3u}) {
    SCOPED_TRACE(testing::Message() << "write " << failing << " fails");
    Dialog d(Loaded(1, 2, 0, u"/m/a.mp3"));
    d.sys.PrivateProfile().FailWritesFrom(failing, u"No space left on device");
    d.Show([&d] { d.Click(u"設定"); });
    EXPECT_FALSE(d.closed);
    EXPECT_EQ(d.sys.Log().Count(Op::kDialogUnload), 0u);
    EXPECT_EQ(Writes(d).size(), failing);
    ASSERT_EQ(d.sys.Dialogs().MessageBoxes().size(), 1u);
    const auto& box = d.sys.Dialogs().MessageBoxes()[0];
    EXPECT_EQ(box.owner, d.Form().WindowHandle());
    EXPECT_EQ(box.caption, u"Orvellaの設定");
    EXPECT_EQ(box.text,
              tk::Text(u"設定を保存できませんでした。\n\n") + kIni + u"\nNo space left on device");
    EXPECT_EQ(box.type, 0x30u) << "MB_OK | MB_ICONEXCLAMATION";
  }
}

TEST(SettingsDialog, AfterAFailedSaveCancelStillCloses) {
  Dialog d(Loaded(1, 0));
  d.sys.PrivateProfile().FailWritesFrom(0, u"Permission denied");
  d.Show([&d] {
    d.Click(u"設定");
    d.Click(u"ｷｬﾝｾﾙ");
  });
  EXPECT_TRUE(d.closed);
  EXPECT_EQ(orvella::testing::Names(d.sys.Log().Only({Op::kMessageBox, Op::kDialogUnload})),
            (std::vector<std::string>{"MessageBox", "DialogUnload"}));
}

// A chosen path the settings file cannot hold as it is would be lost at Save
// or read back as another file: the user is told and the choice stays.
TEST(SettingsDialog, AChosenFileTheSettingsCannotHoldIsToldAndNotTaken) {
  struct Case {
    tk::ValueFit fit;
    const char16_t* why;
  } cases[] = {
      {tk::ValueFit::kTooLong, u"ﾊﾟｽが長すぎます (255ﾊﾞｲﾄまで)。"},
      {tk::ValueFit::kNotInCodePage, u"ﾊﾟｽにこのｼｽﾃﾑの文字ｺｰﾄﾞにない文字があります。"},
      {tk::ValueFit::kBreaksLine, u"ﾊﾟｽに改行があります。"},
  };
  const tk::Text chosen = u"/music/" + tk::Text(300, u'x') + u".mp3";
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "fit " << static_cast<int>(c.fit));
    Dialog d(Loaded(1, 2, 0, u"/m/a.mp3"));
    d.settings.BgmDir = u"/m";
    d.sys.Dialogs().chosen_file = chosen;
    d.sys.PrivateProfile().SetFit(chosen, c.fit);
    d.Show([&d] {
      d.Click(u"...");
      d.Click(u"設定");
    });
    ASSERT_EQ(d.sys.Dialogs().MessageBoxes().size(), 1u);
    const auto& box = d.sys.Dialogs().MessageBoxes()[0];
    EXPECT_EQ(box.owner, d.Form().WindowHandle());
    EXPECT_EQ(box.caption, u"Orvellaの設定");
    EXPECT_EQ(box.text, u"このﾌｧｲﾙは設定に保存できません。\n\n" + chosen + u"\n" + c.why);
    EXPECT_EQ(box.type, 0x30u);
    EXPECT_EQ(d.FileLabel().Caption(), u"/m/a.mp3");
    EXPECT_EQ(d.settings.BgmDir, u"/m");
    ASSERT_EQ(Writes(d).size(), 4u) << "Save goes on with the file it had";
    EXPECT_EQ(Writes(d)[3].value, u"/m/a.mp3");
  }
}

TEST(SettingsDialog, CancelAndTheCloseBoxWriteNothing) {
  for (const bool close_box : {false, true}) {
    Dialog d(Loaded(1, 0));
    d.Show([&] {
      d.PressMusic(420, 840, tk::kLeftButton);
      d.ImageAt(5640, 780).Handlers().click();
      if (close_box) {
        d.Form().PressCloseBox();
      } else {
        d.Click(u"ｷｬﾝｾﾙ");
      }
    });
    EXPECT_TRUE(d.closed) << close_box;
    EXPECT_TRUE(Writes(d).empty()) << close_box;
    EXPECT_EQ(d.sys.Log().Count(Op::kDrawAnimatedRects), 2u) << "zooms closed too";
  }
}

TEST(SettingsDialog, TheFileChooserStartsInTheMusicFolderAndTakesThePick) {
  Dialog d(Loaded(1, 2, 0, u"/m/a.mp3"));
  d.settings.BgmDir = u"/m";
  d.sys.Dialogs().chosen_file = u"/music/b.wav";
  d.Show([&d] { d.Click(u"..."); });
  ASSERT_EQ(d.sys.Dialogs().FileRequests().size(), 1u);
  const tk::OpenFileRequest& r = d.sys.Dialogs().FileRequests()[0];
  EXPECT_EQ(r.owner, d.Form().WindowHandle());
  EXPECT_EQ(r.filter_description, u"BGMﾌｧｲﾙ (MP3 WAV)");
  EXPECT_EQ(r.filter_pattern, u"*.MP3;*.WAV");
  // Room for any path, so that one too long to keep is told about, not lost.
  EXPECT_EQ(r.file_buffer_size, 32768);
  EXPECT_EQ(r.title_buffer_size, 255);
  EXPECT_EQ(r.initial_folder, u"/m");
  EXPECT_EQ(r.title, u"ﾌｧｲﾙを開く");
  EXPECT_EQ(r.flags, 0u);
  EXPECT_EQ(d.settings.BgmFile, u"/music/b.wav");
  EXPECT_EQ(d.FileLabel().Caption(), u"/music/b.wav");
  EXPECT_EQ(d.settings.BgmDir, u"/music");
}

TEST(SettingsDialog, ACancelledFileChooserChangesNothing) {
  Dialog d(Loaded(1, 2, 0, u"/m/a.mp3"));
  d.settings.BgmDir = u"/m";
  d.Show([&d] { d.Click(u"..."); });
  EXPECT_EQ(d.sys.Dialogs().FileRequests().size(), 1u);
  EXPECT_EQ(d.settings.BgmFile, u"/m/a.mp3");
  EXPECT_EQ(d.FileLabel().Caption(), u"/m/a.mp3");
  EXPECT_EQ(d.settings.BgmDir, u"/m");
  EXPECT_FALSE(d.closed);
}

TEST(SettingsDialog, TheDisabledFileButtonOpensNoChooser) {
  Dialog d(Loaded(1, 1));
  d.Show([&d] { d.Click(u"..."); });
  EXPECT_TRUE(d.sys.Dialogs().FileRequests().empty());
}

TEST(SettingsDialog, TheLinkOpensTheMakersPageUnderTheHourglass) {
  Dialog d(Loaded(1, 0));
  d.Show([&d] {
    d.sys.Log().Clear();
    d.Label(orvella::kMakersPage).Handlers().click();
  });
  const auto calls = d.sys.Log().Only({Op::kMousePointer, Op::kShellExecute});
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].ToString(), "MousePointer(11)");
  EXPECT_EQ(calls[1].ToString(),
            "ShellExecute(" + std::to_string(d.Form().WindowHandle()) + ", 1, 0, 0)");
  EXPECT_EQ(calls[1].text, tk::Text(u"open|") + orvella::kMakersPage);
  EXPECT_EQ(calls[2].ToString(), "MousePointer(0)");
}

TEST(SettingsDialog, TheProgramEndsOnceTheDialogHasClosed) {
  TestSystem sys({.command_tail = u"/c"});
  orvella::testing::RecordingMusic music(sys);
  sys.OnEveryYield([&sys](long n) {
    if (n == 1) {
      const auto& h = sys.Dialogs().LastForm()->SurfaceWithCaption(u"設定")->Handlers();
      h.mouse_down({.button = tk::kLeftButton});
      h.mouse_up({.button = tk::kLeftButton});
    }
  });
  sys.StopAtYield(5);
  EXPECT_EQ(orvella::testing::RunProgram(sys, music), orvella::testing::Outcome::kEnded);
  EXPECT_EQ(sys.PrivateProfile().Writes().size(), 4u);
  const auto tail =
      orvella::testing::Names(sys.Log().Only({Op::kShowModal, Op::kDialogUnload, Op::kEnd}));
  EXPECT_EQ(tail, (std::vector<std::string>{"ShowModal", "DialogUnload", "End"}));
  EXPECT_EQ(sys.FindWindow(u"Orvellaの設定"), 0) << "the window is gone";
}

}  // namespace
