// The command line decides the mode; another instance on screen ends a start
// before anything else happens.
#include <gtest/gtest.h>

#include <string>

#include "startup/command_line.h"
#include "tests/unit/harness.h"

namespace {

using orvella::testing::Outcome;
using orvella::testing::RecordingMusic;
using orvella::testing::RunProgram;
using tk::test::Op;
using tk::test::TestSystem;

enum class Mode { kSaverCursorHidden, kSaverCursorShown, kDialog, kEndsAtOnce };

struct Started {
  Outcome outcome;
  bool saver_shown;
  bool dialog_shown;
  int cursor_hides;
  std::size_t window_lookups;
};

Started Start(const std::u16string& tail, std::vector<tk::Text> other_windows = {}) {
  TestSystem sys({.command_tail = tail, .existing_windows = std::move(other_windows)});
  RecordingMusic music(sys);
  sys.StopAtYield(3);
  const Outcome outcome = RunProgram(sys, music);
  int hides = 0;
  for (const auto& c : sys.Log().Only(Op::kShowCursor)) {
    hides += c.As<tk::test::ShowCursorArgs>().show == 0;
  }
  return {outcome, sys.LastForm() && sys.LastForm()->Shown(), sys.Log().Count(Op::kShowModal) == 1,
          hides, sys.Log().Count(Op::kFindWindow)};
}

Mode ModeOf(const Started& run) {
  if (run.dialog_shown && !run.saver_shown && run.cursor_hides == 0) return Mode::kDialog;
  if (run.outcome == Outcome::kEnded && !run.saver_shown) return Mode::kEndsAtOnce;
  EXPECT_EQ(run.outcome, Outcome::kStillRunning);
  EXPECT_TRUE(run.saver_shown);
  return run.cursor_hides == 1 ? Mode::kSaverCursorHidden : Mode::kSaverCursorShown;
}

TEST(CommandLine, TheSecondCharacterSelectsTheMode) {
  struct Case {
    std::u16string tail;
    Mode mode;
    // clang-format off
  } cases[] = {
      {u"/s", Mode::kSaverCursorHidden},     {u"/S", Mode::kSaverCursorHidden},
      {u"-s", Mode::kSaverCursorHidden},     {u"/s:1234", Mode::kSaverCursorHidden},
      {u"xs", Mode::kSaverCursorHidden},     {u"", Mode::kSaverCursorShown},
      // No window 1234 exists here, so the preview ends at once.
      {u"/p 1234", Mode::kEndsAtOnce},       {u"/P:1234", Mode::kEndsAtOnce},
      {u"-p 1234", Mode::kEndsAtOnce},       {u"/c", Mode::kDialog},
      {u"/c:1234", Mode::kDialog},           {u"-C", Mode::kDialog},
      {u"/a 1234", Mode::kEndsAtOnce},       {u"/x", Mode::kEndsAtOnce},
      {u"s", Mode::kEndsAtOnce},             {u"S", Mode::kEndsAtOnce},
      {u" ", Mode::kEndsAtOnce},             {u"/ s", Mode::kEndsAtOnce},
      {u"/ｓ", Mode::kEndsAtOnce},           {u"/\u017f", Mode::kEndsAtOnce},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(ModeOf(Start(c.tail)), c.mode) << std::string(c.tail.begin(), c.tail.end());
  }
}

TEST(CommandLine, AnyTailGivesOneOfTheOutcomes) {
  const std::u16string long_saver = u"/s" + std::u16string(10000, u'x');
  const std::u16string long_other = std::u16string(10000, u'\u3042');
  const std::u16string controls = {u'\t', u's', u'\r', u'\n', u'\0', 0x1B};
  const std::u16string lone_surrogates = {0xD800, u's', 0xDFFF};
  EXPECT_EQ(ModeOf(Start(long_saver)), Mode::kSaverCursorHidden);
  EXPECT_EQ(ModeOf(Start(long_other)), Mode::kEndsAtOnce);
  EXPECT_EQ(ModeOf(Start(controls)), Mode::kSaverCursorHidden);
  EXPECT_EQ(ModeOf(Start(lone_surrogates)), Mode::kSaverCursorHidden);
  EXPECT_EQ(orvella::SwitchCharacter(u""), u'\0');
  EXPECT_EQ(orvella::SwitchCharacter(u"s"), u'\0');
}

TEST(SingleInstance, ComesFirstForEveryMode) {
  for (const tk::Text title : {u"Orvella_Main", u"Orvellaの設定"}) {
    for (const std::u16string tail : {u"/s", u"", u"/p 1234", u"/c", u"/x"}) {
      const Started run = Start(tail, {title});
      EXPECT_EQ(ModeOf(run), Mode::kEndsAtOnce);
      EXPECT_EQ(run.cursor_hides, 0);
      EXPECT_EQ(run.window_lookups, 2u) << "both titles are looked up every time";
    }
  }
}

TEST(SingleInstance, TheClaimIsTakenOnlyByTheSaverAndTheDialog) {
  struct Case {
    std::u16string tail;
    bool claims;
  } cases[] = {{u"/s", true}, {u"", true}, {u"/c", true}, {u"/p 1234", false}, {u"/x", false}};
  for (const Case& c : cases) {
    for (bool held_elsewhere : {false, true}) {
      TestSystem sys({.command_tail = c.tail, .instance_claimed_elsewhere = held_elsewhere});
      RecordingMusic music(sys);
      sys.StopAtYield(3);
      RunProgram(sys, music);
      const auto calls = orvella::testing::Names(
          sys.Log().Only({Op::kFindWindow, Op::kClaimInstance, Op::kShowCursor, Op::kShow}));
      std::vector<std::string> expected = {"FindWindow", "FindWindow"};
      if (c.claims) expected.push_back("ClaimInstance");
      if (c.claims && !held_elsewhere && c.tail != u"/c") {
        if (c.tail == u"/s") expected.push_back("ShowCursor");
        expected.push_back("Show");
      }
      EXPECT_EQ(calls, expected) << std::string(c.tail.begin(), c.tail.end()) << held_elsewhere;
      if (held_elsewhere && c.claims) {
        EXPECT_EQ(sys.PrivateProfile().Reads(), 0) << "ends before the settings";
      }
    }
  }
}

TEST(SingleInstance, OtherTitlesDoNotCount) {
  for (const tk::Text title : {u"Orvella_main", u"Orvella", u"Orvellaの設定 ", u"orvellaの設定"}) {
    EXPECT_EQ(ModeOf(Start(u"/s", {title})), Mode::kSaverCursorHidden);
  }
}

TEST(StartUp, ReadsTheSettingsInEveryModeButThePreview) {
  struct Case {
    std::u16string tail;
    bool reads;
  } cases[] = {{u"/s", true}, {u"", true}, {u"/c", true}, {u"/x", true}, {u"/p 1234", false}};
  for (const Case& c : cases) {
    TestSystem sys({.command_tail = c.tail});
    RecordingMusic music(sys);
    sys.StopAtYield(1);
    RunProgram(sys, music);
    EXPECT_EQ(sys.PrivateProfile().Reads() > 0, c.reads)
        << std::string(c.tail.begin(), c.tail.end());
  }
}

TEST(StartUp, TheSaverFollowsTheSettingsFile) {
  // Fact lines off: each planet's cycle is arrival, departure and the yield.
  for (const tk::Text value : {u" 0", u" 1"}) {
    TestSystem sys({.app_folder = u"/opt/orvella"});
    sys.PrivateProfile().Set(u"/opt/orvella/Orvella.ini", u"Section", u"惑星ﾃﾞｰﾀ", value);
    RecordingMusic music(sys);
    sys.Log().Ignore({Op::kSetPixel, Op::kFillBox, Op::kStretchBlt, Op::kBitBlt});
    sys.StopAtYield(260);
    RunProgram(sys, music);
    const auto redraws = sys.Log().Only(Op::kAutoRedraw);
    const bool persistent_image_off =
        redraws.size() > 1 && redraws[1].As<tk::test::AutoRedrawArgs>().on == 0;
    EXPECT_EQ(persistent_image_off, value == u" 1") << "the data display turns it off";
  }
}

}  // namespace
