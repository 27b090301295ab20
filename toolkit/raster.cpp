#include "toolkit/raster.h"

#include <algorithm>
#include <cstring>

namespace tk::raster {

void FillBox(const View& dst, int x1, int y1, int x2, int y2, std::uint32_t pixel) {
  const int left = std::max(0, std::min(x1, x2));
  const int right = std::min(dst.width - 1, std::max(x1, x2));
  const int top = std::max(0, std::min(y1, y2));
  const int bottom = std::min(dst.height - 1, std::max(y1, y2));
  // A box wholly beside the image would turn the fill's range around.
  if (left > right) return;
  for (int y = top; y <= bottom; ++y) {
    std::fill(dst.Row(y) + left, dst.Row(y) + right + 1, pixel);
  }
}

void SetPixel(const View& dst, int x, int y, std::uint32_t pixel) {
  if (x < 0 || y < 0 || x >= dst.width || y >= dst.height) return;
  dst.Row(y)[x] = pixel;
}

void Copy(const View& dst, int x, int y, int w, int h, const View& src, int sx, int sy) {
  // Clip the block so that both its source and its destination lie inside.
  int left = std::max({0, -x, -sx});
  int top = std::max({0, -y, -sy});
  int right = std::min({w, dst.width - x, src.width - sx});
  int bottom = std::min({h, dst.height - y, src.height - sy});
  if (left >= right || top >= bottom) return;
  const auto bytes = static_cast<std::size_t>(right - left) * sizeof(std::uint32_t);
  for (int row = top; row < bottom; ++row) {
    std::memmove(dst.Row(y + row) + x + left, src.Row(sy + row) + sx + left, bytes);
  }
}

void Stretch(const View& dst, int x, int y, int w, int h, const View& src, int sx, int sy, int sw,
             int sh) {
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
  const int left = std::max(0, -x);
  const int top = std::max(0, -y);
  const int right = std::min(w, dst.width - x);
  const int bottom = std::min(h, dst.height - y);
  for (int row = top; row < bottom; ++row) {
    // Centre of the destination row mapped into the source, in 64-bit fixed
    // point so that large pictures cannot overflow.
    const std::int64_t source_row =
        sy + (static_cast<std::int64_t>(2 * row + 1) * sh) / (2 * static_cast<std::int64_t>(h));
    if (source_row < 0 || source_row >= src.height) continue;
    const std::uint32_t* from = src.Row(static_cast<int>(source_row));
    std::uint32_t* to = dst.Row(y + row) + x;
    for (int col = left; col < right; ++col) {
      const std::int64_t source_col =
          sx + (static_cast<std::int64_t>(2 * col + 1) * sw) / (2 * static_cast<std::int64_t>(w));
      if (source_col < 0 || source_col >= src.width) continue;
      to[col] = from[source_col];
    }
  }
}

}  // namespace tk::raster
