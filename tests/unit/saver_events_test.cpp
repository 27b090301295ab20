// The way out: which input ends the saver, and the clean-up that runs first.
#include <gtest/gtest.h>

#include "tests/unit/harness.h"

namespace {

using orvella::Settings;
using orvella::testing::Described;
using orvella::testing::Names;
using orvella::testing::Outcome;
using orvella::testing::RecordingMusic;
using orvella::testing::RunSaver;
using tk::test::Input;
using tk::test::Op;
using tk::test::Target;
using tk::test::TestSystem;

Input Move(Target target, float x, float y) {
  return {.kind = Input::Kind::kMouseMove, .target = target, .x = x, .y = y};
}
Input Click(Target target, int button = tk::kLeftButton) {
  return {.kind = Input::Kind::kMouseDown, .target = target, .button = button};
}
Input Key() { return {.kind = Input::Kind::kKey}; }

struct Ending {
  Outcome outcome;
  long at_yield;
  std::vector<std::string> tail_of_log;  // from the unload on, with arguments
  num::Boolean running;
  int cursor_count;  // shows less hides, from the saver window alone
  bool timer_left_on;
};

// Runs the saver with `inputs`, the i-th delivered at yield i + 2.
Ending Drive(std::u16string tail, std::vector<Input> inputs, Settings settings = {},
             bool cd_polling = true) {
  TestSystem sys({.command_tail = tail});
  RecordingMusic music(sys);
  music.cd_polling = cd_polling;
  for (std::size_t i = 0; i < inputs.size(); ++i) sys.AtYield(long(i) + 2, inputs[i]);
  sys.StopAtYield(long(inputs.size()) + 5);
  auto run = RunSaver(sys, settings, music);
  Ending e{run.outcome,
           sys.Yields(),
           {},
           run.saver->Running,
           sys.CursorCount(),
           run.saver->Timer1->Enabled() || run.saver->Timer2->Enabled()};
  const auto& calls = sys.Log().Calls();
  auto unload =
      std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c.op == Op::kUnload; });
  std::vector<tk::test::Call> after(unload, calls.end());
  std::erase_if(after, [](const auto& c) { return c.op == Op::kSetPixel; });
  e.tail_of_log = Described(after);
  return e;
}

TEST(Input, KeysAndClicksAlwaysEnd) {
  for (std::u16string tail : {u"/s", u""}) {
    for (Input input :
         {Key(), Click(Target::kForm), Click(Target::kDisplay),
          Click(Target::kForm, tk::kRightButton), Click(Target::kDisplay, tk::kMiddleButton)}) {
      const Ending e = Drive(tail, {input});
      EXPECT_EQ(e.outcome, Outcome::kEnded);
      EXPECT_EQ(e.at_yield, 2) << "ends in the yield that delivered the input";
    }
  }
}

TEST(Input, ACloseRequestFromOutsideEndsLikeInput) {
  const Ending e = Drive(u"/s", {Input{.kind = Input::Kind::kClose}});
  EXPECT_EQ(e.outcome, Outcome::kEnded);
  EXPECT_EQ(e.at_yield, 2);
  EXPECT_EQ(e.tail_of_log, (std::vector<std::string>{"Unload()", "ShowCursor(1)", "End()"}));
}

TEST(Input, OnlyAClickOnTheDiscClearsRunning) {
  EXPECT_EQ(Drive(u"/s", {Click(Target::kDisplay)}).running, num::kFalse);
  EXPECT_EQ(Drive(u"/s", {Click(Target::kForm)}).running, num::kTrue);
}

TEST(Input, MovementEndsOnlyWhenBothCoordinatesLeaveTheFirstPosition) {
  struct Case {
    const char* what;
    std::vector<Input> moves;
    bool ends;
    // clang-format off
  } cases[] = {
      {"first movement only remembered", {Move(Target::kForm, 5, 5)}, false},
      {"same x", {Move(Target::kForm, 5, 5), Move(Target::kForm, 5, 90)}, false},
      {"same y", {Move(Target::kForm, 5, 5), Move(Target::kForm, 90, 5)}, false},
      {"back onto the first x", {Move(Target::kForm, 5, 5), Move(Target::kForm, 9, 5), Move(Target::kForm, 5, 9)}, false},
      {"diagonal", {Move(Target::kForm, 5, 5), Move(Target::kForm, 6, 6)}, true},
      {"diagonal on the disc", {Move(Target::kDisplay, 5, 5), Move(Target::kDisplay, 4, 4)}, true},
      // Each handler keeps its own first position.
      {"form then disc", {Move(Target::kForm, 5, 5), Move(Target::kDisplay, 6, 6)}, false},
      {"disc then form", {Move(Target::kDisplay, 5, 5), Move(Target::kForm, 6, 6)}, false},
      {"form, disc, form diagonal",
       {Move(Target::kForm, 5, 5), Move(Target::kDisplay, 50, 50), Move(Target::kForm, 7, 8)}, true},
      {"fractional positions", {Move(Target::kForm, 5.25f, 5.5f), Move(Target::kForm, 5.5f, 5.25f)}, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(Drive(u"/s", c.moves).outcome == Outcome::kEnded, c.ends) << c.what;
  }
}

TEST(Input, WithoutArgumentsMovementNeverEnds) {
  const Ending moved = Drive(u"", {Move(Target::kForm, 5, 5), Move(Target::kForm, 600, 700),
                                   Move(Target::kDisplay, 1, 1), Move(Target::kDisplay, 300, 300)});
  EXPECT_EQ(moved.outcome, Outcome::kStillRunning);
  EXPECT_EQ(Drive(u"", {Move(Target::kForm, 5, 5), Key()}).outcome, Outcome::kEnded);
}

TEST(CleanUp, RunsInOrderBeforeTheEnd) {
  struct Case {
    const char* what;
    std::u16string tail;
    num::Integer kind;
    std::u16string file;
    bool cd_polling;
    std::vector<std::string> expected;
    int cursor_count;
    // clang-format off
  } cases[] = {
      {"no music, /s", u"/s", 0, u"", true, {"Unload()", "ShowCursor(1)", "End()"}, 1},
      {"no music, no switch", u"", 0, u"", true, {"Unload()", "End()"}, 0},
      {"CD still polling", u"/s", 1, u"", true,
       {"Unload()", "TimerEnabled(200, 0)", "CdClose", "ShowCursor(1)", "End()"}, 1},
      {"CD poll stopped itself", u"/s", 1, u"", false, {"Unload()", "ShowCursor(1)", "End()"}, 1},
      {"WAV", u"/s", 2, u"/m/a.wav", true, {"Unload()", "WavStop", "ShowCursor(1)", "End()"}, 1},
      {"MP3", u"/S", 2, u"/m/a.Mp3", true,
       {"Unload()", "TimerEnabled(1000, 0)", "Mp3Close", "ShowCursor(1)", "End()"}, 1},
      {"MP3, no switch", u"", 2, u"/m/a.mp3", true,
       {"Unload()", "TimerEnabled(1000, 0)", "Mp3Close", "End()"}, 0},
      {"other file", u"/s", 2, u"/m/a.ogg", true, {"Unload()", "ShowCursor(1)", "End()"}, 1},
      {"MP3 name but no file kind", u"/s", 0, u"/m/a.mp3", true, {"Unload()", "ShowCursor(1)", "End()"}, 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    Settings settings;
    settings.BgmKind = c.kind;
    settings.BgmFile = c.file;
    // The CD poll ticks every 200 ms: the sleeps of the first yields let it run.
    std::vector<Input> inputs(6, Move(Target::kForm, 1, 1));
    inputs.push_back(Key());
    Ending e = Drive(c.tail, inputs, settings, c.cd_polling);
    std::erase_if(e.tail_of_log,
                  [](const std::string& n) { return n == "CdPoll" || n.starts_with("TimerTick"); });
    EXPECT_EQ(e.outcome, Outcome::kEnded) << c.what;
    EXPECT_EQ(e.tail_of_log, c.expected) << c.what;
    EXPECT_EQ(e.cursor_count, c.cursor_count) << c.what;
    EXPECT_FALSE(e.timer_left_on) << c.what;
  }
}

TEST(Timers, TicksRunTheMusicPolls) {
  Settings settings;
  settings.BgmKind = 1;
  TestSystem sys;
  RecordingMusic music(sys);
  music.cd_polling = false;
  sys.StopAtYield(20);
  auto run = RunSaver(sys, settings, music);
  // The first poll that finds nothing more to do stops the timer.
  EXPECT_EQ(sys.Log().Count(Op::kNote), 2u);  // CdOpen, then one CdPoll
  EXPECT_FALSE(run.saver->Timer2->Enabled());

  Settings mp3;
  mp3.BgmKind = 2;
  mp3.BgmFile = u"/m/song.mp3";
  TestSystem sys2;
  RecordingMusic music2(sys2);
  sys2.StopAtYield(200);
  RunSaver(sys2, mp3, music2);
  const auto notes = Names(sys2.Log().Only(Op::kNote));
  // One repeat poll a second of the run's (virtual) time.
  const long seconds = static_cast<long>(sys2.NowMs() / 1000);
  ASSERT_GE(seconds, 5);
  const long repeats = std::count(notes.begin(), notes.end(), "Mp3Repeat");
  EXPECT_GE(repeats, seconds - 1);
  EXPECT_LE(repeats, seconds);
}

}  // namespace
