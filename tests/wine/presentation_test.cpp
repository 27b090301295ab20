// What the saver's disc shows under Wine now that only the changed part of it
// is put on the screen each frame: the stars still move, the planet is drawn
// whole and shimmers square by square while its facts crawl, and the saver
// makes no GDI objects as the frames go by.
#include <QSize>
#include <cstdio>
#include <optional>
#include <utility>

#include "helper_program.h"
#include "program.h"
#include "screen.h"
#include "wine_test.h"

namespace wine {
namespace {

using namespace e2e;

// Mercury comes in after some six seconds of stars; its zoom has filled much
// of the disc by the time its fact lines crawl.
constexpr milliseconds kFirstFrames{5000};
constexpr milliseconds kPlanetShown{30000};
constexpr milliseconds kTickerAppears{25000};
// The middle of the disc, where the planet grows from.
constexpr QRect kDiscMiddle(412, 284, 200, 200);
// Stars are a pixel or two each, some 150 on the whole disc; a planet fills
// the middle.
constexpr int kPlanetPixels = 20000;

bool Lit(QColor c) { return c != Qt::black; }

bool FirstFramesShown(const QImage& shot) {
  return shot.size() == QSize(1024, 768) && MostlyBlack(shot, kDiscCentre);
}

bool PlanetShown(const QImage& shot) { return Count(shot, kDiscMiddle, Lit) > kPlanetPixels; }

bool TickerShown(const QImage& shot) { return Count(shot, kTickerBand, White) > 20; }

// Pixels of the rectangle that differ between two screenshots.
int Changed(const QImage& before, const QImage& after, const QRect& rect) {
  int changed = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      changed += before.pixel(x, y) != after.pixel(x, y) ? 1 : 0;
    }
  }
  return changed;
}

// "first=N second=M" from the gdi_objects helper.
std::optional<std::pair<long, long>> GdiCounts(const std::string& output) {
  const std::size_t at = output.find("first=");
  long first = 0;
  long second = 0;
  if (at == std::string::npos ||
      std::sscanf(output.c_str() + at, "first=%ld second=%ld", &first, &second) != 2) {
    return std::nullopt;
  }
  return std::pair{first, second};
}

class WinePresentation : public WineTest {
 protected:
  void SetUp() override {
    WineTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    e2e::Process& saver = StartSaver({"/s"});
    ASSERT_TRUE(saver.Started());
    ASSERT_TRUE(e2e::WaitForSaverWindow(Display(), saver)) << "no window titled Orvella_Main";
    const std::optional<QImage> shot = ShotWhen(kFirstFrames, FirstFramesShown);
    ASSERT_TRUE(shot && FirstFramesShown(*shot)) << "the first frames did not show";
  }
};

TEST_F(WinePresentation, StarsKeepMovingAndThePlanetIsDrawnWhole) {
  const std::optional<QImage> planet = ShotWhen(kPlanetShown, PlanetShown);
  ASSERT_TRUE(planet && PlanetShown(*planet)) << "no planet in the middle of the disc: "
                                              << (planet ? Count(*planet, kDiscMiddle, Lit) : -1);
  // The planet's picture has no holes: its middle is lit all over.
  EXPECT_TRUE(Lit(planet->pixelColor(kDiscCentre.x, kDiscCentre.y)))
      << Describe(*planet, kDiscCentre);
  // How much of the disc changes in a known time.
  e2e::SleepFor(milliseconds(300));
  const std::optional<QImage> later = Shot();
  ASSERT_TRUE(later.has_value());
  EXPECT_GT(ChangedInsideTheDisc(*planet, *later), 100) << "the disc stood still";
}

// The squares of the data display are copied from the planet's own box,
// smaller than the disc: what is shown is only what they changed.
TEST_F(WinePresentation, PlanetShimmersWhileItsFactsCrawl) {
  const std::optional<QImage> ticking = ShotWhen(kTickerAppears, TickerShown);
  ASSERT_TRUE(ticking && TickerShown(*ticking)) << "no ticker at the top";
  EXPECT_TRUE(PlanetShown(*ticking)) << Count(*ticking, kDiscMiddle, Lit);
  // How the squares move in a known time.
  e2e::SleepFor(milliseconds(300));
  const std::optional<QImage> later = Shot();
  ASSERT_TRUE(later.has_value());
  EXPECT_TRUE(PlanetShown(*later)) << Count(*later, kDiscMiddle, Lit);
  // Each square moves by a pixel or not at all, every frame: the planet's
  // texture changes all over its middle.
  EXPECT_GT(Changed(*ticking, *later, kDiscMiddle), 2000) << "the planet stood still";
  // The stars beyond the planet stay where the flight left them.
  const QRect sky(200, 300, 100, 168);
  EXPECT_EQ(Changed(*ticking, *later, sky), 0) << "the sky beside the planet changed";
}

TEST_F(WinePresentation, MakesNoGdiObjectsFromFrameToFrame) {
  const HelperRun run = RunHelper("gdi_objects", {"3"});
  ASSERT_EQ(run.exit_code, 0) << run.output;
  const auto counts = GdiCounts(run.output);
  ASSERT_TRUE(counts.has_value()) << run.output;
  EXPECT_GT(counts->first, 0) << run.output;
  // Some sixty frames are drawn between the two counts: a frame that kept an
  // object would add as many. An object made once, when the show first needs
  // it, may fall between them.
  EXPECT_LE(counts->second - counts->first, 2) << run.output;
}

}  // namespace
}  // namespace wine
