// The tour as a person sees it: Mercury arriving with its name at the top
// left and leaving again, the fact lines crawling across the top at a readable
// pace (or never, when they are switched off), and the galaxy of the parade.
#include <gtest/gtest.h>

#include <QColor>
#include <QRect>
#include <chrono>
#include <functional>

#include "display_test.h"
#include "program.h"
#include "screen.h"

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char kDataOn[] = "[Section]\r\n惑星ﾃﾞｰﾀ= 1\r\n";
constexpr char kDataOff[] = "[Section]\r\n惑星ﾃﾞｰﾀ= 0\r\n";

bool Dark(QColor c) { return c.red() < 40 && c.green() < 40 && c.blue() < 40; }

// Pixels of the name caption: yellow text at the top left.
int YellowPixelsOfTheName(const QImage& shot) { return Count(shot, kNameBand, Yellow); }

// The leftmost column of white ticker text in the top band, or -1.
int TickerLeftEdge(const QImage& shot) {
  return LeftmostColumn(shot, kTickerBand, White).value_or(-1);
}

// The box around everything on the disc that is brighter than a star field:
// the planet or the galaxy.
QRect PictureOnTheDisc(const QImage& shot) {
  QRect box;
  for (int y = 24; y < 744; y += 2) {
    for (int x = 152; x < 872; x += 2) {
      const QColor c = shot.pixelColor(x, y);
      // A lone star is one pixel; a picture is a run of lit pixels.
      if (!Dark(c) && !Dark(shot.pixelColor(x + 1, y)) && !Dark(shot.pixelColor(x, y + 1))) {
        box |= QRect(x, y, 1, 1);
      }
    }
  }
  return box;
}

class Tour : public DisplayTest {
 protected:
  void Start(const std::string& ini) {
    saver_ = StartProgramWithSettings(Display(), ini, {"/s"}, TestName());
    ASSERT_TRUE(saver_->Started());
    ASSERT_TRUE(WaitForSaverWindow(Display(), *saver_));
    started_ = Clock::now();
  }
  double Seconds() const { return std::chrono::duration<double>(Clock::now() - started_).count(); }

  // Takes screenshots every `step` until `until` seconds have passed or
  // `done` says enough; returns how many were taken.
  int Watch(double until, milliseconds step,
            const std::function<bool(const QImage&, double)>& done) {
    int shots = 0;
    while (Seconds() < until) {
      // The screen is taken somewhere between these two moments.
      const double before = Seconds();
      auto shot = Screenshot(Display(), TestName() + "." + std::to_string(shots));
      const double at = (before + Seconds()) / 2;
      ++shots;
      if (shot && done(*shot, at)) break;
      // The tour runs on a clock: the shots sample it at this pace.
      SleepFor(step);
    }
    return shots;
  }

  void TearDown() override {
    if (saver_ && saver_->Running()) {
      Xdotool(Display(), {"key", "x"});
      EXPECT_TRUE(saver_->WaitFor(kEndsOnInput).has_value());
    }
  }

  std::unique_ptr<Process> saver_;
  Clock::time_point started_;
};

TEST_F(Tour, MercuryArrivesWithItsNameAndLeaves) {
  Start(kDataOff);
  bool arriving = false;
  bool leaving = false;
  Watch(20, milliseconds(50), [&](const QImage& shot, double) {
    const QRect planet = PictureOnTheDisc(shot);
    const bool named = YellowPixelsOfTheName(shot) > 20;
    // Zooming in: centred, smaller than its 280 pixels, the name shown.
    if (named && !planet.isEmpty() && planet.width() < 270 &&
        std::abs(planet.center().x() - 512) < 6 && std::abs(planet.center().y() - 384) < 6) {
      arriving = true;
      shot.save(QString::fromStdString(OutputPath(TestName() + ".arriving.png")));
    }
    // Leaving: the name gone, the planet grown beyond its size or slid
    // sideways; that lasts only two seconds, so the shots come quickly.
    const bool moved = planet.height() > 285 || std::abs(planet.center().x() - 512) > 15;
    if (arriving && !named && !planet.isEmpty() && moved) {
      leaving = true;
      shot.save(QString::fromStdString(OutputPath(TestName() + ".leaving.png")));
    }
    return leaving;
  });
  EXPECT_TRUE(arriving) << "no screenshot showed Mercury zooming in with its name";
  EXPECT_TRUE(leaving) << "no screenshot showed Mercury growing off the disc";
}

TEST_F(Tour, FactLinesCrawlAcrossTheTop) {
  Start(kDataOn);
  std::vector<std::pair<double, int>> edges;  // time, left edge
  Watch(26, milliseconds(500), [&](const QImage& shot, double at) {
    const int edge = TickerLeftEdge(shot);
    if (edge > 0 && edge < 1000) edges.emplace_back(at, edge);
    return edges.size() >= 9;
  });
  ASSERT_GE(edges.size(), 2u) << "the fact lines never came onto the screen";
  const auto [t0, x0] = edges.front();
  const auto [t1, x1] = edges.back();
  const double speed = (x0 - x1) / (t1 - t0);
  EXPECT_NEAR(speed, 120.0, 30.0) << "pixels a second, from " << x0 << " to " << x1;
}

TEST_F(Tour, FactLinesNeverShowWhenSwitchedOff) {
  Start(kDataOff);
  int with_text = 0;
  Watch(16, milliseconds(500), [&](const QImage& shot, double) {
    with_text += TickerLeftEdge(shot) >= 0;
    return false;
  });
  EXPECT_EQ(with_text, 0);
}

// After eight planets the galaxy zooms in: a picture wider than high, with
// no name shown.
TEST_F(Tour, ParadeOpensWithTheGalaxy) {
  Start(kDataOff);
  bool galaxy = false;
  Watch(140, milliseconds(1000), [&](const QImage& shot, double at) {
    if (at < 90) return false;
    const QRect box = PictureOnTheDisc(shot);
    if (YellowPixelsOfTheName(shot) == 0 && box.width() > 120 &&
        box.width() > 1.25 * box.height()) {
      galaxy = true;
      shot.save(QString::fromStdString(OutputPath(TestName() + ".galaxy.png")));
    }
    return galaxy;
  });
  EXPECT_TRUE(galaxy);
}

}  // namespace
}  // namespace e2e
