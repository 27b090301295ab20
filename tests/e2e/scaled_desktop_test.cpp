// The saver on a desktop scaled by 2 (and 1.5): laid out as on a screen with
// that many fewer pixels, and drawn at the screen's own resolution. Its
// planet, name caption and stars are measured against a run at scale 1 on a
// 1920 by 1080 screen, which shows the same layout one device pixel a pixel.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "display_test.h"
#include "program.h"
#include "screen.h"

namespace e2e {
namespace {

// Mercury's globe, of radius 123 in its 280-pixel picture, rests in the middle
// of the disc, which is in the middle of the screen.
constexpr double kGlobeRadius = 123;
constexpr milliseconds kFullPlanet{40000};

struct ScaledRun {
  const char* name;
  const char* screen;
  double scale;
  // How the desktop is scaled: Qt's variables, or an X resource.
  EnvOverrides env;
  const char* resources = "";
};

const ScaledRun kScale1{"Scale1", "1920x1080x24", 1, {}};
const ScaledRun kScale2{"Scale2", "3840x2160x24", 2, {"QT_SCALE_FACTOR=2"}};

double Luminance(QRgb c) { return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c); }

// The run's screen, once Mercury rests at full size with its name shown.
class ScaledScreenshot {
 public:
  // Its files are named after the test, so that tests run side by side keep
  // apart.
  ScaledScreenshot(const ScaledRun& run, std::string test) : run_(run), test_(std::move(test)) {}

  std::optional<QImage> Take() {
    const std::string name = test_ + "." + run_.name;
    VirtualDisplay display(OutputPath(name + ".xvfb.log"), run_.screen);
    if (!display.Started()) return std::nullopt;
    if (*run_.resources && !LoadResources(display, name)) return std::nullopt;
    // A home of its own, so that no settings of the user's are read.
    const std::filesystem::path home = OutputPath(name + ".home");
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    EnvOverrides env{"HOME=" + home.string(), "XDG_CONFIG_HOME", "QT_SCALE_FACTOR",
                     "QT_SCREEN_SCALE_FACTORS"};
    env.insert(env.end(), run_.env.begin(), run_.env.end());
    const std::unique_ptr<Process> saver =
        StartProgramWithSettings(display, "", {"/s"}, name + ".orvella", env);
    if (!saver->Started() || !WaitForSaverWindow(display, *saver)) return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + kFullPlanet;
    // The globe grows to its full size as it arrives: it has arrived when its
    // limb stays where it was in the last screenshot.
    int limb_before = -1;
    while (std::chrono::steady_clock::now() < deadline) {
      std::optional<QImage> shot = Screenshot(display, name);
      const int limb = shot ? LeftLimb(*shot) : -1;
      if (shot && FullPlanetAndName(*shot) && limb == limb_before) return shot;
      limb_before = limb;
      // Apart by enough for a growing globe's limb to have moved.
      SleepFor(milliseconds(300));
    }
    return std::nullopt;
  }

 private:
  bool LoadResources(const VirtualDisplay& display, const std::string& name) const {
    const std::string file = OutputPath(name + ".Xresources");
    std::ofstream(file) << run_.resources << "\n";
    return RunTool({"xrdb", "-merge", file}, display.Env(), milliseconds(5000)).exit_code == 0;
  }

  // The globe's lit left limb lies just inside its radius once the zoom has
  // ended; the name is at the top left from before the zoom on.
  // The first lit column of the screen's middle row, looked for from a
  // little outside the globe to the centre.
  int LeftLimb(const QImage& shot) const {
    const int y = shot.height() / 2;
    for (int x = static_cast<int>(shot.width() / 2 - 1.1 * kGlobeRadius * run_.scale);
         x < shot.width() / 2; ++x) {
      if (Luminance(shot.pixel(x, y)) > 25) return x;
    }
    return -1;
  }

  bool FullPlanetAndName(const QImage& shot) const {
    const double s = run_.scale;
    const QPoint inside(static_cast<int>(shot.width() / 2 - 0.96 * kGlobeRadius * s),
                        shot.height() / 2);
    const QRect name_band(0, static_cast<int>(10 * s), static_cast<int>(400 * s),
                          static_cast<int>(30 * s));
    return shot.valid(inside) && Luminance(shot.pixel(inside)) > 25 &&
           Count(shot, name_band, Yellow) > 20;
  }

  ScaledRun run_;
  std::string test_;
};

// Each run once in a process: they take some fifteen seconds each.
const std::optional<QImage>& ShotOf(const ScaledRun& run, const std::string& test) {
  static std::map<std::string, std::optional<QImage>> shots;
  auto found = shots.find(run.name);
  if (found == shots.end()) {
    found = shots.emplace(run.name, ScaledScreenshot(run, test).Take()).first;
  }
  return found->second;
}

// The disc's extent along the row and the column through the screen's centre,
// from there out to the form's dark grey (the ticker lies beyond it, above).
QSize DiscExtent(const QImage& shot) {
  const int cx = shot.width() / 2;
  const int cy = shot.height() / 2;
  auto disc = [&](int x, int y) {
    return shot.valid(x, y) && shot.pixelColor(x, y) != kBackground;
  };
  int left = cx;
  int right = cx;
  int top = cy;
  int bottom = cy;
  while (disc(left - 1, cy)) --left;
  while (disc(right + 1, cy)) ++right;
  while (disc(cx, top - 1)) --top;
  while (disc(cx, bottom + 1)) ++bottom;
  return {right - left + 1, bottom - top + 1};
}

// The left limb of the globe, row by row through its middle, in device pixels:
// how far it takes to rise from 10 % to 50 % of the brightness just inside
// it (the globe's own shading brightens further in, over layout pixels), and
// where it crosses 50 %. A picture stretched smoothly from the plain one
// rises over twice the device pixels; one stretched pixel for pixel never
// crosses between the two device columns of one layout pixel.
struct Limb {
  double rise = -1;          // the median over the rows
  double rise_gradient = 0;  // 40 % of the brightness over that rise, a device pixel
  double within_pixels = 0;  // the share of rows that cross inside a layout pixel
};

Limb MeasureLimb(const QImage& shot, double s) {
  std::vector<double> rises;
  std::vector<double> gradients;
  int within = 0;
  const double radius = kGlobeRadius * s;
  for (int dy = static_cast<int>(-0.5 * radius); dy <= static_cast<int>(0.3 * radius); ++dy) {
    const int y = shot.height() / 2 + dy;
    const double limb = shot.width() / 2 - std::sqrt(radius * radius - dy * dy);
    const int from = static_cast<int>(limb - 6 * s);
    std::vector<double> row;
    for (int x = from; x < static_cast<int>(limb + 8 * s); ++x) {
      row.push_back(Luminance(shot.pixel(x, y)));
    }
    const auto lit = std::find_if(row.begin(), row.end(), [](double l) { return l > 25; });
    const auto start = static_cast<std::size_t>(lit - row.begin());
    const auto inner = start + static_cast<std::size_t>(2 * s);
    const auto span = static_cast<std::size_t>(3 * s);
    if (start < 2 || inner + span > row.size()) continue;
    std::vector<double> inside(row.begin() + static_cast<long>(inner),
                               row.begin() + static_cast<long>(inner + span));
    std::nth_element(inside.begin(), inside.begin() + static_cast<long>(span / 2), inside.end());
    const double level = inside[span / 2];
    // The first crossing of the fraction of the level at or after the rise,
    // as a column of the row, between column i and i + 1.
    auto crossing = [&](double fraction) -> std::optional<std::pair<std::size_t, double>> {
      const double wanted = fraction * level;
      for (std::size_t i = start - 2; i + 1 < row.size(); ++i) {
        if (row[i] < wanted && row[i + 1] >= wanted) {
          return std::pair{i, static_cast<double>(i) + (wanted - row[i]) / (row[i + 1] - row[i])};
        }
      }
      return std::nullopt;
    };
    const auto low = crossing(0.1);
    const auto half = crossing(0.5);
    if (!low || !half) continue;
    const double rise = std::max(half->second - low->second, 0.0);
    rises.push_back(rise);
    gradients.push_back(0.4 * level / std::max(rise, 1.0 / 16));
    // The layout pixels start on even device columns: the disc's square does.
    if ((from + static_cast<int>(half->first)) % 2 == 0) ++within;
  }
  if (rises.empty()) return {};
  auto median = [](std::vector<double>& v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  return {median(rises), median(gradients),
          static_cast<double>(within) / static_cast<double>(rises.size())};
}

std::string Describe(const char* name, const Limb& limb) {
  return std::string(name) + ": rise " + std::to_string(limb.rise) + " px, gradient " +
         std::to_string(limb.rise_gradient) + " a px, crossing inside a layout pixel in " +
         std::to_string(limb.within_pixels) + " of the rows";
}

// The rows of the name caption's band that hold yellow ink.
int CaptionHeight(const QImage& shot, double s) {
  int top = -1;
  int bottom = -1;
  for (int y = 0; y < static_cast<int>(40 * s); ++y) {
    if (Count(shot, QRect(0, y, static_cast<int>(400 * s), 1), Yellow) == 0) continue;
    if (top < 0) top = y;
    bottom = y;
  }
  return top < 0 ? 0 : bottom - top + 1;
}

struct DiscCase {
  ScaledRun run;
  int across;  // device pixels
};

// The disc's round region of layout pixels at scale 1 leaves out one row at
// the centre column; its edge in device pixels at other scales does not.

void PrintTo(const DiscCase& c, std::ostream* os) { *os << c.run.name; }

class ScaledDisc : public DisplayTest, public testing::WithParamInterface<DiscCase> {};

TEST_P(ScaledDisc, IsTheLayoutDiscInDevicePixels) {
  const DiscCase& c = GetParam();
  const std::optional<QImage>& shot = ShotOf(c.run, TestName());
  ASSERT_TRUE(shot.has_value()) << "no screenshot with Mercury at full size; see "
                                << OutputPath("");
  const QSize extent = DiscExtent(*shot);
  std::printf("disc: %d by %d device pixels\n", extent.width(), extent.height());
  EXPECT_EQ(extent.width(), c.across);
  EXPECT_NEAR(extent.height(), c.across, c.run.scale);
}

INSTANTIATE_TEST_SUITE_P(
    Scales, ScaledDisc,
    testing::Values(
        DiscCase{kScale1, 1040}, DiscCase{kScale2, 2080},
        // 2560 by 1440 in layout pixels: the disc is 1400 of them.
        DiscCase{{"Scale1_5", "3840x2160x24", 1.5, {"QT_SCALE_FACTOR=1.5"}}, 2100},
        DiscCase{{"XftDpi192", "3840x2160x24", 2, {}, "Xft.dpi: 192"}, 2080},
        DiscCase{{"ScreenScaleFactors2", "3840x2160x24", 2, {"QT_SCREEN_SCALE_FACTORS=2"}}, 2080}),
    [](const auto& info) { return std::string(info.param.run.name); });

using ScaledDesktop = DisplayTest;

// The limb rises over as few device pixels at scale 2 as at scale 1, and at
// any device column; the scale-1 run stretched pixel for pixel is the
// control that the second measure tells the difference.
TEST_F(ScaledDesktop, PlanetLimbIsAsSharpInDevicePixelsAsAtScale1) {
  const std::optional<QImage>& plain = ShotOf(kScale1, TestName());
  const std::optional<QImage>& scaled = ShotOf(kScale2, TestName());
  ASSERT_TRUE(plain && scaled) << "no screenshots with Mercury at full size";
  const Limb at1 = MeasureLimb(*plain, 1);
  const Limb at2 = MeasureLimb(*scaled, 2);
  const Limb doubled = MeasureLimb(plain->scaled(plain->size() * 2), 2);
  const std::string all =
      Describe("at 1", at1) + "; " + Describe("at 2", at2) + "; " + Describe("doubled", doubled);
  RecordProperty("limb", all);
  std::printf("%s\n", all.c_str());
  ASSERT_GE(at1.rise, 0) << all;
  ASSERT_GE(at2.rise, 0) << all;
  EXPECT_GE(at2.rise_gradient, 0.75 * at1.rise_gradient) << all;
  EXPECT_GE(at2.within_pixels, 0.2) << all;
  EXPECT_EQ(doubled.within_pixels, 0) << all;
}

TEST_F(ScaledDesktop, NameCaptionIsTwiceAsHigh) {
  const std::optional<QImage>& plain = ShotOf(kScale1, TestName());
  const std::optional<QImage>& scaled = ShotOf(kScale2, TestName());
  ASSERT_TRUE(plain && scaled) << "no screenshots with Mercury at full size";
  const int at1 = CaptionHeight(*plain, 1);
  const int at2 = CaptionHeight(*scaled, 2);
  RecordProperty("caption_height_at_1", at1);
  RecordProperty("caption_height_at_2", at2);
  std::printf("name caption: %d device pixel rows at 1, %d at 2\n", at1, at2);
  ASSERT_GT(at1, 0);
  EXPECT_GE(at2, 2 * at1 - 2) << "at 1: " << at1 << ", at 2: " << at2;
  EXPECT_LE(at2, 2 * at1 + 2) << "at 1: " << at1 << ", at 2: " << at2;
}

// The disc's edge steps by device pixels: its leftmost pixel on a row falls
// on either device column of a layout pixel, where a region of layout pixels
// would keep it on the first.
TEST_F(ScaledDesktop, DiscEdgeStepsByDevicePixels) {
  const std::optional<QImage>& scaled = ShotOf(kScale2, TestName());
  ASSERT_TRUE(scaled) << "no screenshot with Mercury at full size";
  int rows = 0;
  int within = 0;
  for (int y = 100; y < 1000; ++y) {
    int left = 1920;
    while (left > 0 && scaled->pixelColor(left - 1, y) != kBackground) --left;
    ++rows;
    if ((left - 880) % 2 != 0) ++within;
  }
  std::printf("disc edge: on the second device column of a layout pixel in %d of %d rows\n", within,
              rows);
  EXPECT_GT(within, rows / 5);
}

// Every star is a layout pixel: 2 by 2 device pixels of one grey, on the
// layout's grid. The screen is copied row by row while a frame is presented,
// so a screenshot may catch a few stars between their two rows; never within
// a row.
TEST_F(ScaledDesktop, StarsAreTwoByTwoDevicePixels) {
  const std::optional<QImage>& scaled = ShotOf(kScale2, TestName());
  ASSERT_TRUE(scaled) << "no screenshot with Mercury at full size";
  // The disc's square, without the planet's picture and its shimmer.
  const QRect disc(880, 40, 2080, 2080);
  const QRect planet(1920 - 320, 1080 - 320, 640, 640);
  int stars = 0;
  int split_in_a_row = 0;
  int rows_apart = 0;
  for (int y = disc.top(); y < disc.bottom(); y += 2) {
    for (int x = disc.left(); x < disc.right(); x += 2) {
      if (planet.contains(x, y)) continue;
      const QRgb top[] = {scaled->pixel(x, y), scaled->pixel(x + 1, y)};
      const QRgb bottom[] = {scaled->pixel(x, y + 1), scaled->pixel(x + 1, y + 1)};
      const auto lit = [](QRgb c) { return (c & 0xFFFFFF) != 0 && QColor(c) != kBackground; };
      if (!lit(top[0]) && !lit(top[1]) && !lit(bottom[0]) && !lit(bottom[1])) continue;
      // The disc's edge steps by device pixels, and may cut a star there.
      const auto beside = [](QRgb c) { return QColor(c) == kBackground; };
      if (std::ranges::any_of(top, beside) || std::ranges::any_of(bottom, beside)) continue;
      ++stars;
      if (top[0] != top[1] || bottom[0] != bottom[1]) {
        ++split_in_a_row;
      } else if (top[0] != bottom[0]) {
        ++rows_apart;
      }
    }
  }
  RecordProperty("stars", stars);
  std::printf("stars: %d outside the planet, %d split within a row, %d with rows apart\n", stars,
              split_in_a_row, rows_apart);
  EXPECT_GT(stars, 10);
  EXPECT_EQ(split_in_a_row, 0) << "of " << stars << " stars";
  EXPECT_LE(rows_apart, stars / 10) << "of " << stars << " stars";
}

}  // namespace
}  // namespace e2e
