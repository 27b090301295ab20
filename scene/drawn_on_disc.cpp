#include "scene/drawn_on_disc.h"

#include <algorithm>

namespace orvella {

void DrawnOnDisc::Block(num::Long x, num::Long y, num::Long w, num::Long h) {
  if (w == 0 || h == 0) return;
  const std::int64_t x2 = std::int64_t(x) + w;
  const std::int64_t y2 = std::int64_t(y) + h;
  left_ = std::min({left_, std::int64_t(x), x2});
  top_ = std::min({top_, std::int64_t(y), y2});
  right_ = std::max({right_, std::int64_t(x), x2});
  bottom_ = std::max({bottom_, std::int64_t(y), y2});
}

void DrawnOnDisc::Pixel(num::Long x, num::Long y) {
  if (pixels_.size() == pixels_.capacity()) {
    everything_ = true;
    return;
  }
  pixels_.emplace_back(x, y);
}

void DrawnOnDisc::Clear(tk::PictureBox& disc, num::Long disc_size) {
  constexpr tk::Colour kBlack = tk::Rgb(0, 0, 0);
  if (everything_) {
    disc.FillBox(0, 0, disc_size, disc_size, kBlack);
  } else {
    // Within the corners of the whole fill, both included, and no further.
    const std::int64_t low = std::min<std::int64_t>(0, disc_size);
    const std::int64_t high = std::max<std::int64_t>(0, disc_size) + 1;
    const std::int64_t left = std::max(left_, low);
    const std::int64_t top = std::max(top_, low);
    const std::int64_t right = std::min(right_, high);
    const std::int64_t bottom = std::min(bottom_, high);
    const bool block = left < right && top < bottom;
    if (block) disc.FillBox(int(left), int(top), int(right - 1), int(bottom - 1), kBlack);
    for (const auto& [x, y] : pixels_) {
      const bool in_block = block && x >= left && x < right && y >= top && y < bottom;
      if (!in_block && x >= low && x < high && y >= low && y < high) disc.SetPixel(x, y, kBlack);
    }
  }
  everything_ = false;
  left_ = top_ = kNone;
  right_ = bottom_ = -kNone;
  pixels_.clear();
}

}  // namespace orvella
