// Every frame's pixels stay what they were when each star-flight frame filled
// the whole disc black before drawing and the shimmer copied every square of
// its grid. Beside the real disc the test keeps a reference disc drawn that
// way: a star-flight frame is the whole disc black and then the frame's own
// drawing calls (whatever they blacken first is black already); a shimmer
// frame copies all the squares, at the places the table's jitter gives them.
// After every frame the two discs must be equal pixel for pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "scene/scenes.h"
#include "scene/star_field.h"
#include "tests/unit/scene_fixture.h"

namespace {

using orvella::testing::SceneFixture;
using tk::test::Call;
using tk::test::Op;
namespace raster = tk::raster;

int Int(double v) { return static_cast<int>(v); }

// One recorded drawing call, drawn again onto `to` as the backend drew it.
void Draw(const tk::test::FillBoxArgs& a, const raster::View& to, tk::test::TestSystem&) {
  raster::FillBox(to, Int(a.x1), Int(a.y1), Int(a.x2), Int(a.y2),
                  raster::ToPixel(tk::Colour(a.colour)));
}
void Draw(const tk::test::SetPixelArgs& a, const raster::View& to, tk::test::TestSystem&) {
  raster::SetPixel(to, Int(a.x), Int(a.y), raster::ToPixel(tk::Colour(a.colour)));
}
void Draw(const tk::test::BitBltArgs& a, const raster::View& to, tk::test::TestSystem& sys) {
  const raster::View source = sys.PictureOf(tk::Hdc(a.src))->View();
  raster::Copy(to, Int(a.x), Int(a.y), Int(a.width), Int(a.height), source, Int(a.src_x),
               Int(a.src_y));
}
void Draw(const tk::test::StretchBltArgs& a, const raster::View& to, tk::test::TestSystem& sys) {
  const raster::View source = sys.PictureOf(tk::Hdc(a.src))->View();
  raster::Stretch(to, Int(a.x), Int(a.y), Int(a.width), Int(a.height), source, Int(a.src_x),
                  Int(a.src_y), Int(a.src_width), Int(a.src_height));
}

template <class T>
void DrawIfOnto(tk::Hdc disc, const Call& c, const raster::View& to, tk::test::TestSystem& sys) {
  const T args = c.As<T>();
  if (args.dc == double(disc)) Draw(args, to, sys);
}

// One recorded call onto the disc, drawn again onto `to`; calls onto other
// pictures and calls that draw nothing are passed by.
void Replay(tk::Hdc disc, const Call& c, const raster::View& to, tk::test::TestSystem& sys) {
  switch (c.op) {
    case Op::kFillBox: DrawIfOnto<tk::test::FillBoxArgs>(disc, c, to, sys); break;
    case Op::kSetPixel: DrawIfOnto<tk::test::SetPixelArgs>(disc, c, to, sys); break;
    case Op::kBitBlt: DrawIfOnto<tk::test::BitBltArgs>(disc, c, to, sys); break;
    case Op::kStretchBlt: DrawIfOnto<tk::test::StretchBltArgs>(disc, c, to, sys); break;
    default: break;
  }
}

// The shimmer frame as it was drawn: every square of the grid, column by
// column, each from its record.
void ShimmerEverySquare(orvella::Saver& s, const raster::View& to, tk::test::TestSystem& sys) {
  const raster::View master = sys.PictureOf(s.Master->DeviceContext())->View();
  const num::Long bound = std::min(orvella::TileBound(s.DiscSize), s.Tiles.Bound());
  for (num::Long i = 0; i <= bound; ++i) {
    for (num::Long j = 0; j <= bound; ++j) {
      const orvella::TileRec& tile = s.Tiles(i, j);
      const auto x =
          num::RoundToLong(num::Extended(num::Single(s.ShimmerX)) + tile.X + tile.JitterX);
      const auto y =
          num::RoundToLong(num::Extended(num::Single(s.ShimmerY)) + tile.Y + tile.JitterY);
      raster::Copy(to, x, y, 16, 16, master, 16 * i, 16 * j);
    }
  }
}

enum class Frames { kFromBlack, kShimmer };

struct Screen {
  const char* name;
  int width, height;
};

struct TourCase {
  Screen screen;
  int seed;  // how many numbers of the generator go by before the tour
};

void PrintTo(const TourCase& c, std::ostream* os) { *os << c.screen.name << " seed " << c.seed; }

class Tour : public SceneFixture {
 public:
  explicit Tour(const TourCase& c)
      : SceneFixture({.screen_width = c.screen.width, .screen_height = c.screen.height}) {
    sys.Log().Keep({Op::kSetPixel});
    for (int k = 0; k < c.seed; ++k) sys.Rnd();
    for (int i = 1; i <= s().StarCount; ++i) orvella::ResetStarRandom(s(), i);
    disc_ = sys.LastForm()->FirstVisiblePicture();
    const raster::View real = disc_->View();
    reference_.assign(real.pixels,
                      real.pixels + std::size_t(real.width) * std::size_t(real.height));
    sys.OnEveryYield([this](long n) { EndOfFrame(n); });
  }

  void Run(const char* scene, Frames frames, const std::function<void(orvella::Saver&)>& run) {
    scene_ = scene;
    frames_ = frames;
    run(s());
    // What the scene drew after its last frame lands on the disc as it is.
    ReplayLog();
    Compare("after its last frame");
  }

  // The fact lines end this many frames into the data display.
  void ShortTicker(int frames) {
    tk::Label& second = *s().Planet_Msg[2];
    second.SetLeft(float(2 * frames - 2) - second.Width());
  }

  const std::string& FirstDifference() const { return first_difference_; }
  long FramesCompared() const { return frames_compared_; }

 private:
  raster::View Reference() {
    return {reference_.data(), disc_->Width(), disc_->Height(), disc_->Width()};
  }

  void ReplayLog() {
    for (const Call& c : sys.Log().Calls()) {
      Replay(DisplayDc(), c, Reference(), sys);
    }
    sys.Log().Clear();
  }

  void EndOfFrame(long n) {
    if (frames_ == Frames::kShimmer) {
      sys.Log().Clear();
      ShimmerEverySquare(s(), Reference(), sys);
    } else {
      std::fill(reference_.begin(), reference_.end(), raster::ToPixel(tk::Rgb(0, 0, 0)));
      ReplayLog();
    }
    ++frames_compared_;
    Compare("at yield " + std::to_string(n));
  }

  void Compare(const std::string& when) {
    if (!first_difference_.empty()) return;
    const raster::View real = disc_->View();
    if (std::memcmp(real.pixels, reference_.data(), reference_.size() * sizeof(std::uint32_t)) ==
        0) {
      return;
    }
    const auto at =
        std::mismatch(reference_.begin(), reference_.end(), real.pixels).first - reference_.begin();
    first_difference_ = std::string(scene_) + " " + when + ": pixel (" +
                        std::to_string(at % real.width) + ", " + std::to_string(at / real.width) +
                        ")";
  }

  tk::test::TestPictureBox* disc_ = nullptr;
  std::vector<std::uint32_t> reference_;
  const char* scene_ = "";
  Frames frames_ = Frames::kFromBlack;
  std::string first_difference_;
  long frames_compared_ = 0;
};

class FrameIdentity : public ::testing::TestWithParam<TourCase> {};

// A planet with the data display, the parade, a planet of the other size with
// the data display, and one without: every scene after every other it can
// follow.
TEST_P(FrameIdentity, EveryFrameAsWhenTheWholeDiscWasCleared) {
  Tour tour(GetParam());
  orvella::Saver& s = tour.s();
  const auto planet = [&](int number, bool data) {
    s.PlanetNo = number;
    tour.Run("arrival", Frames::kFromBlack, orvella::PlanetArrival);
    if (data) {
      tour.ShortTicker(9);
      tour.Run("data display", Frames::kShimmer, orvella::DataDisplay);
    }
    tour.Run("departure", Frames::kFromBlack, orvella::PlanetDeparture);
  };
  planet(8, true);
  tour.Run("parade", Frames::kFromBlack, orvella::SpaceParade);
  planet(1, true);
  planet(2, false);
  EXPECT_EQ(tour.FirstDifference(), "");
  EXPECT_EQ(tour.FramesCompared(), 200 + 9 + 41 + 2064 + 200 + 9 + 41 + 200 + 41);
}

constexpr Screen kScreens[] = {{"Landscape1024x768", 1024, 768}, {"Portrait768x1024", 768, 1024}};

std::vector<TourCase> Tours() {
  std::vector<TourCase> tours;
  for (const Screen& screen : kScreens) {
    for (int seed : {0, 1, 4099}) tours.push_back({screen, seed});
  }
  return tours;
}

INSTANTIATE_TEST_SUITE_P(Tours, FrameIdentity, ::testing::ValuesIn(Tours()),
                         [](const ::testing::TestParamInfo<TourCase>& info) {
                           return std::string(info.param.screen.name) + "Seed" +
                                  std::to_string(info.param.seed);
                         });

}  // namespace
