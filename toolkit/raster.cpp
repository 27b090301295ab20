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

namespace {

// The source column that the centre of each destination column falls on,
// sx + floor((2 col + 1) sw / (2 w)), stepped along a row without dividing:
// the quotient grows by sw / w and the remainder by 2 (sw % w) each column.
class ColumnWalk {
 public:
  ColumnWalk(int col, int w, int sx, int sw)
      : twice_w_(2 * std::int64_t(w)), step_(sw / w), rest_step_(2 * std::int64_t(sw % w)) {
    const std::int64_t numerator = (2 * std::int64_t(col) + 1) * sw;
    source_ = sx + numerator / twice_w_;
    rest_ = numerator % twice_w_;
  }
  std::int64_t Source() const { return source_; }
  void Next() {
    source_ += step_;
    rest_ += rest_step_;
    if (rest_ >= twice_w_) {
      rest_ -= twice_w_;
      ++source_;
    }
  }

 private:
  std::int64_t twice_w_;
  std::int64_t step_;
  std::int64_t rest_step_;
  std::int64_t source_ = 0;
  std::int64_t rest_ = 0;
};

}  // namespace

// Centre of a destination column or row of `size` mapped into a source of
// `source_size` from `from`, in 64-bit fixed point so that large pictures
// cannot overflow.
std::int64_t SourceOf(int i, int size, int from, int source_size) {
  return from + (static_cast<std::int64_t>(2 * i + 1) * source_size) /
                    (2 * static_cast<std::int64_t>(size));
}

void Stretch(const View& dst, int x, int y, int w, int h, const View& src, int sx, int sy, int sw,
             int sh) {
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
  const int left = std::max(0, -x);
  const int top = std::max(0, -y);
  const int right = std::min(w, dst.width - x);
  const int bottom = std::min(h, dst.height - y);
  if (left >= right) return;
  // Every row maps its columns alike. When all of them fall inside the
  // source, a row drawn from the same source row as the one above it is a
  // copy of that one.
  const bool whole_rows =
      SourceOf(left, w, sx, sw) >= 0 && SourceOf(right - 1, w, sx, sw) < src.width;
  const auto row_bytes = static_cast<std::size_t>(right - left) * sizeof(std::uint32_t);
  std::int64_t above = -1;
  for (int row = top; row < bottom; ++row) {
    const std::int64_t source_row = SourceOf(row, h, sy, sh);
    if (source_row < 0 || source_row >= src.height) continue;
    std::uint32_t* to = dst.Row(y + row) + x;
    if (whole_rows && source_row == above) {
      std::memcpy(to + left, dst.Row(y + row - 1) + x + left, row_bytes);
      continue;
    }
    const std::uint32_t* from = src.Row(static_cast<int>(source_row));
    ColumnWalk walk(left, w, sx, sw);
    for (int col = left; col < right; ++col, walk.Next()) {
      const std::int64_t source_col = walk.Source();
      if (source_col < 0 || source_col >= src.width) continue;
      to[col] = from[source_col];
    }
    above = source_row;
  }
}

}  // namespace tk::raster
