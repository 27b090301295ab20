#include "toolkit/raster.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tk::raster::View;

struct Image {
  Image(int w, int h, std::uint32_t fill)
      : pixels(static_cast<std::size_t>(w * h), fill), w(w), h(h) {}
  View view() { return {pixels.data(), w, h, w}; }
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * w + x)]; }
  std::vector<std::uint32_t> pixels;
  int w, h;
};

// A source whose every pixel tells where it came from.
Image Numbered(int w, int h) {
  Image img(w, h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.pixels[static_cast<std::size_t>(y * w + x)] = std::uint32_t(y * 1000 + x);
  return img;
}

TEST(Copy, OnlyThePartInsideBothImagesMoves) {
  Image src = Numbered(4, 4);
  Image dst(6, 6, 7);
  // Starts one pixel before the source and hangs over its far edge.
  tk::raster::Copy(dst.view(), 2, 2, 16, 16, src.view(), -1, 1);
  EXPECT_EQ(dst.at(2, 2), 7u);     // source column -1 does not exist
  EXPECT_EQ(dst.at(3, 2), 1000u);  // source (0, 1)
  EXPECT_EQ(dst.at(5, 4), 3002u);  // source (2, 3)
  EXPECT_EQ(dst.at(5, 5), 7u);     // source row 4 does not exist
  EXPECT_EQ(dst.at(1, 1), 7u);
}

TEST(Copy, NegativeDestinationIsClipped) {
  Image src = Numbered(4, 4);
  Image dst(3, 3, 7);
  tk::raster::Copy(dst.view(), -2, -1, 4, 4, src.view(), 0, 0);
  EXPECT_EQ(dst.at(0, 0), 1002u);
  EXPECT_EQ(dst.at(1, 2), 3003u);
  EXPECT_EQ(dst.at(2, 0), 7u);
}

TEST(Stretch, NearestPixelWholePixelsOnly) {
  Image src = Numbered(2, 2);
  Image dst(4, 4, 7);
  tk::raster::Stretch(dst.view(), 0, 0, 4, 4, src.view(), 0, 0, 2, 2);
  EXPECT_EQ(dst.at(0, 0), 0u);
  EXPECT_EQ(dst.at(1, 1), 0u);
  EXPECT_EQ(dst.at(2, 1), 1u);
  EXPECT_EQ(dst.at(3, 3), 1001u);
  // Shrinking keeps one pixel of every pair.
  Image big = Numbered(4, 4);
  Image small(2, 2, 7);
  tk::raster::Stretch(small.view(), 0, 0, 2, 2, big.view(), 0, 0, 4, 4);
  EXPECT_EQ(small.at(0, 0), 1001u);
  EXPECT_EQ(small.at(1, 1), 3003u);
}

TEST(Stretch, ClippedAndEmptyTargetsDrawSafely) {
  Image src = Numbered(10, 10);
  Image dst(5, 5, 7);
  tk::raster::Stretch(dst.view(), -896, -76, 881, 881, src.view(), 0, 0, 10, 10);
  tk::raster::Stretch(dst.view(), 2, 2, 0, 5, src.view(), 0, 0, 10, 10);
  tk::raster::Stretch(dst.view(), 2, 2, -3, 5, src.view(), 0, 0, 10, 10);
  tk::raster::Stretch(dst.view(), 100000, 100000, 2000000, 2000000, src.view(), 0, 0, 10, 10);
  EXPECT_EQ(dst.at(4, 4), 7u);
  tk::raster::Stretch(dst.view(), -10, -10, 20, 20, src.view(), 0, 0, 10, 10);
  EXPECT_EQ(dst.at(0, 0), 5005u);
}

TEST(FillBox, BothCornersIncludedAndClipped) {
  Image dst(5, 5, 7);
  tk::raster::FillBox(dst.view(), 3, 3, 1, 1, 9);
  EXPECT_EQ(dst.at(1, 1), 9u);
  EXPECT_EQ(dst.at(3, 3), 9u);
  EXPECT_EQ(dst.at(4, 4), 7u);
  tk::raster::FillBox(dst.view(), -5, -5, 728, 728, 0);
  EXPECT_EQ(dst.at(4, 4), 0u);
  tk::raster::SetPixel(dst.view(), 5, 0, 1);  // outside: ignored
  tk::raster::SetPixel(dst.view(), -1, 0, 1);
  EXPECT_EQ(dst.at(0, 0), 0u);
}

TEST(FillBox, BoxesBesideTheImageDrawNothing) {
  Image dst(5, 5, 7);
  tk::raster::FillBox(dst.view(), 100, 1, 110, 3, 9);
  tk::raster::FillBox(dst.view(), -20, 1, -10, 3, 9);
  tk::raster::FillBox(dst.view(), 1, 100, 3, 110, 9);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 5; ++x) EXPECT_EQ(dst.at(x, y), 7u) << x << ", " << y;
  }
}

}  // namespace

namespace {

// The stretch by its definition: each destination pixel takes the source
// pixel its centre falls on, one division for each.
void StretchByDivision(const View& dst, int x, int y, int w, int h, const View& src, int sx, int sy,
                       int sw, int sh) {
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) {
      const std::int64_t dx = std::int64_t(x) + col;
      const std::int64_t dy = std::int64_t(y) + row;
      const std::int64_t from_x = sx + (2 * std::int64_t(col) + 1) * sw / (2 * std::int64_t(w));
      const std::int64_t from_y = sy + (2 * std::int64_t(row) + 1) * sh / (2 * std::int64_t(h));
      if (dx < 0 || dy < 0 || dx >= dst.width || dy >= dst.height) continue;
      if (from_x < 0 || from_y < 0 || from_x >= src.width || from_y >= src.height) continue;
      dst.Row(int(dy))[dx] = src.Row(int(from_y))[from_x];
    }
  }
}

// Growing, shrinking, by whole and broken factors, clipped on every side,
// from inside the source and hanging over its edges.
TEST(Stretch, EveryPixelAsItsDefinitionSays) {
  struct Case {
    int x, y, w, h, sx, sy, sw, sh;
    // clang-format off
  } cases[] = {
      {0, 0, 40, 40, 0, 0, 7, 7},     {3, 5, 13, 9, 0, 0, 31, 29},  {-17, -4, 57, 50, 2, 1, 19, 23},
      {10, 10, 3, 2, 0, 0, 31, 31},   {-5, 20, 64, 33, 0, 0, 1, 1}, {0, 0, 60, 60, -3, -2, 31, 31},
      {1, 1, 29, 31, 25, 20, 15, 15}, {-40, -40, 99, 97, 0, 0, 31, 31}, {7, 7, 1, 1, 0, 0, 31, 31},
      // Even sizes, where the remainder can reach twice the width exactly.
      {0, 0, 3, 3, 0, 0, 4, 4},       {2, 2, 21, 14, 0, 0, 28, 28}, {0, 0, 45, 45, 0, 0, 30, 30},
  };
  // clang-format on
  Image src = Numbered(31, 31);
  for (const Case& c : cases) {
    // A destination of distinct pixels, so that a pixel left alone shows.
    Image fast = Numbered(48, 48);
    for (auto& p : fast.pixels) p += 500000;
    Image slow = fast;
    tk::raster::Stretch(fast.view(), c.x, c.y, c.w, c.h, src.view(), c.sx, c.sy, c.sw, c.sh);
    StretchByDivision(slow.view(), c.x, c.y, c.w, c.h, src.view(), c.sx, c.sy, c.sw, c.sh);
    EXPECT_EQ(fast.pixels, slow.pixels)
        << c.x << ", " << c.y << ", " << c.w << " by " << c.h << " from " << c.sx << ", " << c.sy
        << ", " << c.sw << " by " << c.sh;
  }
}

}  // namespace
