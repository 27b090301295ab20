#include "toolkit/raster.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tk::raster::View;

struct Image {
  Image(int w, int h, std::uint32_t fill) : pixels(static_cast<std::size_t>(w * h), fill), w(w), h(h) {}
  View view() { return {pixels.data(), w, h, w}; }
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * w + x)]; }
  std::vector<std::uint32_t> pixels;
  int w, h;
};

// A source whose every pixel tells where it came from.
Image Numbered(int w, int h) {
  Image img(w, h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.pixels[static_cast<std::size_t>(y * w + x)] = std::uint32_t(y * 1000 + x);
  return img;
}

TEST(Copy, OnlyThePartInsideBothImagesMoves) {
  Image src = Numbered(4, 4);
  Image dst(6, 6, 7);
  // Starts one pixel before the source and hangs over its far edge.
  tk::raster::Copy(dst.view(), 2, 2, 16, 16, src.view(), -1, 1);
  EXPECT_EQ(dst.at(2, 2), 7u);        // source column -1 does not exist
  EXPECT_EQ(dst.at(3, 2), 1000u);     // source (0, 1)
  EXPECT_EQ(dst.at(5, 4), 3002u);     // source (2, 3)
  EXPECT_EQ(dst.at(5, 5), 7u);        // source row 4 does not exist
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
