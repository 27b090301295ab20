#include "toolkit/qt/gradient.h"

#include <algorithm>
#include <cstdint>

namespace tk::qt {
namespace {

int Channel(std::uint16_t from, std::uint16_t to, int y, int h) {
  const std::int64_t mixed = (std::int64_t{from} * (h - y) + std::int64_t{to} * y) / h;
  return static_cast<int>(mixed >> 8);
}

void FillVertical(const raster::View& image, const TriVertex& a, const TriVertex& b) {
  const TriVertex& top = a.y <= b.y ? a : b;
  const TriVertex& bottom = a.y <= b.y ? b : a;
  const int left = std::min(a.x, b.x);
  const int right = std::max(a.x, b.x);
  const int h = bottom.y - top.y;
  for (int y = 0; y < h; ++y) {
    const Colour colour =
        Rgb(Channel(top.red, bottom.red, y, h), Channel(top.green, bottom.green, y, h),
            Channel(top.blue, bottom.blue, y, h));
    // FillBox includes both corners and clips to the image.
    if (right > left) {
      raster::FillBox(image, left, top.y + y, right - 1, top.y + y, raster::ToPixel(colour));
    }
  }
}

}  // namespace

bool GradientFill(const raster::View& image, const TriVertex* vertices, int vertex_count,
                  const GradientRect* rects, int rect_count, unsigned mode) {
  if (mode != kGradientFillRectV || !vertices || !rects || vertex_count < 0) return false;
  const auto valid = [&](std::uint32_t index) { return index < std::uint32_t(vertex_count); };
  for (int i = 0; i < rect_count; ++i) {
    if (!valid(rects[i].upper_left) || !valid(rects[i].lower_right)) return false;
  }
  for (int i = 0; i < rect_count; ++i) {
    FillVertical(image, vertices[rects[i].upper_left], vertices[rects[i].lower_right]);
  }
  return true;
}

}  // namespace tk::qt
