// Building the saver window: its size, the disc, the tiles, the music start,
// the stars, and the order of it all.
#include <gtest/gtest.h>

#include <algorithm>

#include "scene/saver_window.h"
#include "tests/unit/harness.h"

namespace {

using orvella::Settings;
using orvella::testing::Names;
using orvella::testing::RecordingMusic;
using orvella::testing::RunSaver;
using tk::test::Op;
using tk::test::TestSystem;

struct Loaded {
  explicit Loaded(tk::test::Config config, Settings s = {})
      : sys(std::move(config)), music(sys), settings(std::move(s)) {
    orvella::BuildSaverWindow(*saver_);
  }
  orvella::Saver& saver() { return *saver_; }
  tk::test::TestPictureBox& display() { return *sys.LastForm()->FirstVisiblePicture(); }

  TestSystem sys;
  RecordingMusic music;
  Settings settings;
  std::unique_ptr<orvella::Saver> saver_ = std::make_unique<orvella::Saver>(sys, settings, music);
};

TEST(SaverWindow, DiscAndTilesFollowTheScreen) {
  struct Case {
    int width, height;
    int disc, left, tiles;
  } cases[] = {
      {1024, 768, 728, 148, 46},
      {1280, 1024, 984, 148, 62},
      {1920, 1080, 1040, 440, 65},
  };
  for (const Case& c : cases) {
    Loaded w({.screen_width = c.width, .screen_height = c.height});
    SCOPED_TRACE(c.width);
    EXPECT_EQ(w.saver().ScreenW, c.width);
    EXPECT_EQ(w.saver().ScreenH, c.height);
    EXPECT_EQ(w.saver().DiscSize, c.disc);
    EXPECT_EQ(w.display().Width(), c.disc);
    EXPECT_EQ(w.display().Height(), c.disc);
    EXPECT_EQ(w.display().Left(), c.left);
    EXPECT_EQ(w.display().Top(), 20);
    EXPECT_EQ(w.saver().Tiles.Bound(), c.tiles);
    ASSERT_NE(w.display().Region(), nullptr) << "the disc is clipped to a circle";
    EXPECT_EQ(*w.display().Region(), (std::array<int, 4>{0, 0, c.disc, c.disc}));
  }
}

TEST(SaverWindow, OddDifferenceLeavesTheDiscHalfAPixelOff) {
  Loaded w({.screen_width = 1025, .screen_height = 768});
  EXPECT_EQ(w.display().Left(), 148.5);
}

TEST(SaverWindow, TileBoundRoundsHalvesToEven) {
  EXPECT_EQ(orvella::TileBound(728), 46);
  EXPECT_EQ(orvella::TileBound(744), 46);
  EXPECT_EQ(orvella::TileBound(760), 48);
  EXPECT_EQ(orvella::TileBound(-40), -2);
}

TEST(SaverWindow, ScreenTooSmallForADiscStillRuns) {
  for (int height : {40, 39, 1, 0}) {
    TestSystem sys({.screen_width = 64, .screen_height = height});
    RecordingMusic music(sys);
    sys.StopAtYield(600);
    EXPECT_EQ(RunSaver(sys, {}, music).outcome, orvella::testing::Outcome::kStillRunning);
    Loaded w({.screen_width = 64, .screen_height = height});
    EXPECT_LE(w.saver().DiscSize, 0);
    EXPECT_EQ(w.display().Width(), 0);
    EXPECT_LT(w.saver().Tiles.Bound(), 1) << height;
  }
}

TEST(SaverWindow, FormControlsAndCaptions) {
  Loaded w(tk::test::Config{});
  tk::test::TestForm& form = *w.sys.LastForm();
  EXPECT_EQ(form.Design().caption, u"Orvella_Main");
  EXPECT_EQ(form.BackColour(), tk::Rgb(15, 15, 15));
  EXPECT_TRUE(form.Shown());
  ASSERT_EQ(form.Labels().size(), 3u);
  for (const auto& label : form.Labels()) {
    EXPECT_EQ(label->Caption(), u"");
    EXPECT_EQ(label->Design().font_name, u"ＭＳ Ｐゴシック");
    EXPECT_EQ(label->Design().point_size, 9.75);
  }
  EXPECT_EQ(form.Labels()[0]->Design().fore_colour, tk::Rgb(255, 255, 0));
  EXPECT_EQ(form.Labels()[0]->Design().top, 16);
  EXPECT_EQ(form.Labels()[1]->Design().fore_colour, tk::Rgb(255, 255, 255));
  EXPECT_EQ(form.Labels()[2]->Design().top, 0);
  const orvella::Saver& s = w.saver();
  EXPECT_EQ(s.Pic_Space->Width(), 320);
  EXPECT_EQ(s.Pic_Space->Height(), 221);
  EXPECT_EQ(s.Pic_Orgn[1]->Width(), 280);
  EXPECT_EQ(s.Pic_Orgn[5]->Width(), 300);
  EXPECT_EQ(s.Pic_Orgn[8]->Height(), 300);
  EXPECT_EQ(s.Master->Width(), 29);
  EXPECT_FALSE(s.Timer1->Enabled());
  EXPECT_FALSE(s.Timer2->Enabled());
}

TEST(SaverWindow, LoadRunsItsStepsInOrder) {
  Settings mp3;
  mp3.BgmKind = 2;
  mp3.BgmFile = u"/music/a.mp3";
  Loaded w(tk::test::Config{}, mp3);
  const auto calls = w.sys.Log().Only(
      {Op::kFormMove, Op::kFormBackColour, Op::kPictureResize, Op::kPictureMove, Op::kCaption,
       Op::kCreateEllipticRgn, Op::kSetWindowRgn, Op::kNote, Op::kTimerEnabled, Op::kRandomize,
       Op::kWindowStateNormal, Op::kSetWindowPos, Op::kShow});
  // The music starts before the stars are seeded.
  const std::vector<std::string> expected = {
      "FormMove",     "FormBackColour", "PictureResize",     "PictureMove",  "Caption",
      "Caption",      "Caption",        "CreateEllipticRgn", "SetWindowRgn", "Mp3Open",
      "TimerEnabled", "Randomize",      "WindowStateNormal", "SetWindowPos", "Show"};
  EXPECT_EQ(Names(calls), expected);
  // The disc's window gets the region just made, and is redrawn with it.
  const auto region = w.sys.Log().Only(Op::kSetWindowRgn).front().As<tk::test::SetWindowRgnArgs>();
  EXPECT_EQ(region.window, w.display().WindowHandle());
  EXPECT_EQ(region.region, w.saver().DiscRegion);
  EXPECT_EQ(region.redraw, 1);
  const auto pos = w.sys.Log().Only(Op::kSetWindowPos).front().As<tk::test::SetWindowPosArgs>();
  EXPECT_EQ(pos.insert_after, tk::kHwndTopmost);
  EXPECT_EQ(pos.flags, 0x13);
  EXPECT_EQ(pos.window, w.sys.LastForm()->WindowHandle());
  const auto move = w.sys.Log().Only(Op::kFormMove).front().As<tk::test::FormMoveArgs>();
  EXPECT_EQ(move.width, 1024 * 15);
  EXPECT_EQ(move.height, 768 * 15);
}

TEST(SaverWindow, StarsAreSeededFromFreshRandomNumbers) {
  TestSystem sys;
  RecordingMusic music(sys);
  Settings settings;
  // First star from 0.75, 0.25, 0.5; the rest from the fixed generator.
  sys.QueueRandom({0.75f, 0.25f, 0.5f, 0.0f, 0.999999f, 0.999f});
  orvella::Saver s(sys, settings, music);
  orvella::BuildSaverWindow(s);
  EXPECT_EQ(s.StarCount, 150);
  EXPECT_EQ(s.StarSpeed, 6);
  EXPECT_EQ(s.StarX[1], 100 * 364);   // floor(0.75 * 1456 - 728)
  EXPECT_EQ(s.StarY[1], 100 * -364);  // floor(0.25 * 1456 - 728)
  EXPECT_EQ(s.StarZ[1], 510);
  EXPECT_EQ(s.StarX[2], 100 * -728);  // the lowest possible
  EXPECT_EQ(s.StarY[2], 100 * 727);   // the highest possible
  EXPECT_EQ(s.StarZ[2], 1018);
  for (int i = 1; i <= 150; ++i) {
    EXPECT_EQ(s.StarX[i] % 100, 0);
    EXPECT_GE(s.StarX[i], -72800);
    EXPECT_LE(s.StarY[i], 72700);
    EXPECT_GE(s.StarZ[i], 0);
    EXPECT_LE(s.StarZ[i], 1019);
  }
  EXPECT_EQ(s.StarX[151], 0) << "only the live stars are seeded";
}

TEST(SaverWindow, MusicStartsByKindAndFileEnding) {
  struct Case {
    num::Integer kind;
    std::u16string file;
    std::vector<std::string> notes;
    bool timer1, timer2;
  } cases[] = {
      {0, u"", {}, false, false},
      {1, u"", {"CdOpen"}, false, true},
      {2, u"/music/a.mp3", {"Mp3Open"}, true, false},
      {2, u"/music/a.MP3", {"Mp3Open"}, true, false},
      {2, u"/music/a.Wav", {"WavLoop"}, false, false},
      {2, u"/music/a.mid", {}, false, false},
      {2, u"mp3", {"Mp3Open"}, true, false},
      {2, u"p3", {}, false, false},
      {7, u"/music/a.mp3", {}, false, false},
  };
  for (const Case& c : cases) {
    Settings settings;
    settings.BgmKind = c.kind;
    settings.BgmFile = c.file;
    Loaded w(tk::test::Config{}, settings);
    SCOPED_TRACE(std::string(c.file.begin(), c.file.end()));
    EXPECT_EQ(Names(w.sys.Log().Only(Op::kNote)), c.notes);
    EXPECT_EQ(w.saver().Timer1->Enabled(), c.timer1);
    EXPECT_EQ(w.saver().Timer2->Enabled(), c.timer2);
  }
}

}  // namespace
