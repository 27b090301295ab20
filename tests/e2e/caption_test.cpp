// The planet's name shows whole wherever the round disc leaves it free, also
// where the disc's square reaches it: on a wide, a square and a portrait
// screen and in a small hack window. The name is compared, pixel for pixel,
// with the name on a wide screen, where the disc's square lies far from it.
// At depth 16 the captions' boxes are of the backdrop's colour.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "display_test.h"
#include "host_window.h"
#include "program.h"
#include "screen.h"
#include "x11_client.h"

namespace e2e {
namespace {

constexpr milliseconds kNameComes{20000};
constexpr milliseconds kHostFilled{10000};

using Pixels = std::set<std::pair<int, int>>;

// The yellow pixels of the band, from its corner.
Pixels YellowIn(const QImage& shot, const QRect& band) {
  Pixels yellow;
  for (int y = band.top(); y <= band.bottom(); ++y) {
    for (int x = band.left(); x <= band.right(); ++x) {
      if (Yellow(shot.pixelColor(x, y))) yellow.emplace(x - band.left(), y - band.top());
    }
  }
  return yellow;
}

// The first planet's name as it shows in its band at the top left of the
// show, once it has come up and is drawn whole: the same in two screenshots
// in a row.
std::optional<Pixels> NameShown(const VirtualDisplay& display, const QRect& band,
                                const std::string& name) {
  Pixels before;
  bool whole = false;
  WaitForScreenshot(display, OutputPath(name + ".named.png"), kNameComes, [&](const QImage& shot) {
    const Pixels now = YellowIn(shot, band);
    whole = now.size() > 20 && now == before;
    before = now;
    return whole;
  });
  if (!whole) return std::nullopt;
  return before;
}

// The band of the name in a show whose top left corner is at `corner`.
QRect NameBand(QPoint corner, int show_width) {
  return {corner + kNameBand.topLeft(), QSize(std::min(kNameBand.width(), show_width), 16)};
}

// The name where nothing can cover it, on a wide screen of the depth: the
// disc's square begins 440 pixels to the right. Empty when none came up. Its
// screenshots and logs are named after the test, which may run beside
// others that look for the same.
const Pixels& WholeName(int depth, const std::string& test_name) {
  static std::map<int, Pixels> whole;
  if (const auto found = whole.find(depth); found != whole.end()) return found->second;
  const std::string name = test_name + ".whole_at_depth_" + std::to_string(depth);
  const VirtualDisplay display(OutputPath(name + ".xvfb.log"),
                               "1920x1080x" + std::to_string(depth));
  std::optional<Pixels> shown;
  if (display.Started()) {
    const auto saver = StartProgram(display, {"/s"}, name);
    if (saver->Started() && WaitForSaverWindow(display, *saver)) {
      shown = NameShown(display, NameBand({0, 0}, 1920), name);
      Xdotool(display, {"key", "x"});
      saver->WaitFor(kEndsOnInput);
    }
  }
  return whole.emplace(depth, shown.value_or(Pixels())).first->second;
}

// The hack's host window lies on the suite's screen.
class NameCaption : public DisplayTest {
 protected:
  static void SetUpTestSuite() { StartDisplay("1920x1080x24"); }
};

struct ScreenCase {
  const char* name;
  const char* screen;
  int depth;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class NameCaptionOnScreen : public NameCaption, public testing::WithParamInterface<ScreenCase> {};

TEST_P(NameCaptionOnScreen, ShowsWholeBesideTheDisc) {
  const ScreenCase& c = GetParam();
  // Its edges are blended with the form's colour, as the depth shows them.
  const Pixels& whole = WholeName(c.depth, TestName());
  ASSERT_GT(whole.size(), 100u) << "no whole name came up on the wide screen";
  const VirtualDisplay display(OutputPath(TestName() + ".xvfb.log"), c.screen);
  ASSERT_TRUE(display.Started());
  const auto saver = StartProgram(display, {"/s"}, TestName());
  ASSERT_TRUE(saver->Started());
  ASSERT_TRUE(WaitForSaverWindow(display, *saver));
  const std::optional<Pixels> name = NameShown(display, NameBand({0, 0}, 400), TestName());
  ASSERT_TRUE(name) << "no name came up";
  EXPECT_EQ(*name, whole) << name->size() << " of the name's " << whole.size()
                          << " yellow pixels show, or others";
  Xdotool(display, {"key", "x"});
  EXPECT_TRUE(saver->WaitFor(kEndsOnInput));
}

const ScreenCase kScreens[] = {
    {"wide", "1920x1080x24", 24},
    // The disc's square begins at (20, 20), under the name's lower half.
    {"square", "1024x1024x24", 24},
    // The disc is wider than the screen: its square covers the whole top.
    {"portrait", "768x1366x24", 24},
    // The disc drawn through Qt's backing store, as at any depth but 24.
    {"square_at_depth_16", "1024x1024x16", 16},
};

INSTANTIATE_TEST_SUITE_P(Screens, NameCaptionOnScreen, testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

// The disc 440 across, its square from (30, 20), in a host's window just
// tall enough to be laid out at its own size (a smaller one shows the show
// of a 480-row screen scaled down).
TEST_F(NameCaption, ShowsWholeBesideTheDiscInA500x480HackWindow) {
  const Pixels& whole = WholeName(24, TestName());
  ASSERT_GT(whole.size(), 100u) << "no whole name came up on the wide screen";
  const QRect place(200, 200, 500, 480);
  HostWindow host(Display(), place);
  ASSERT_TRUE(host.Open());
  const auto hack = StartProgram(Display(), {"-window-id", host.Id()}, TestName());
  ASSERT_TRUE(hack->Started());
  ASSERT_TRUE(host.WaitForChild(place.size(), kHostFilled));
  const std::optional<Pixels> name =
      NameShown(Display(), NameBand(place.topLeft(), place.width()), TestName());
  ASSERT_TRUE(name) << "no name came up";
  EXPECT_EQ(*name, whole) << name->size() << " of the name's " << whole.size()
                          << " yellow pixels show, or others";
  // The form, its backdrop and the disc: a caption with a window of its own
  // would lie over the disc where the two meet in a smaller window.
  EXPECT_EQ(WindowsInside(Display(), host.Id()), 3);
}

class CaptionsAtDepth16 : public DisplayTest {
 protected:
  static void SetUpTestSuite() { StartDisplay("1024x768x16"); }
};

// Pixels darker than the colour in red or green: a caption's text, yellow or
// white, only lightens its box.
int DarkerThan(const QImage& shot, const QRect& band, QColor colour) {
  int darker = 0;
  for (int y = band.top(); y <= band.bottom(); ++y) {
    for (int x = band.left(); x <= band.right(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      darker += c.red() < colour.red() || c.green() < colour.green() ? 1 : 0;
    }
  }
  return darker;
}

TEST_F(CaptionsAtDepth16, BoxesAreOfTheBackdropsColour) {
  const auto saver = StartProgram(Display(), {"/s"}, TestName());
  ASSERT_TRUE(saver->Started());
  ASSERT_TRUE(WaitForSaverWindow(Display(), *saver));
  // The ticker comes after the name.
  std::optional<QImage> shot;
  ASSERT_TRUE(WaitUntil(kNameComes + kNameComes, [&] {
    shot = Screenshot(Display(), TestName());
    return shot && Count(*shot, kTickerBand, White) > 20 && Count(*shot, kNameBand, Yellow) > 20;
  })) << "the name and the ticker did not come up";
  const QColor backdrop = shot->pixelColor(5, 400);
  for (const QRect& band : {kNameBand, kTickerBand}) {
    EXPECT_EQ(DarkerThan(*shot, band, backdrop), 0)
        << "pixels of the band at " << band.y() << " darker than the backdrop's "
        << backdrop.name().toStdString();
  }
  Xdotool(Display(), {"key", "x"});
  EXPECT_TRUE(saver->WaitFor(kEndsOnInput));
}

}  // namespace
}  // namespace e2e
