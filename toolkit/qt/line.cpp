#include "toolkit/qt/line.h"

#include <cstdlib>

namespace tk::qt {

void DrawLine(const raster::View& image, int x1, int y1, int x2, int y2, std::uint32_t pixel) {
  // Bresenham's steps, stopping one short of the end.
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int step_x = x1 < x2 ? 1 : -1;
  const int step_y = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (int x = x1, y = y1; x != x2 || y != y2;) {
    raster::SetPixel(image, x, y, pixel);
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += step_x;
    }
    if (twice <= dx) {
      error += dx;
      y += step_y;
    }
  }
}

}  // namespace tk::qt
