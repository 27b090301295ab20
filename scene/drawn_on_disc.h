// What the frames have drawn onto the disc since it was last cleared, so that
// a clear need only put that out instead of filling the whole disc: a frame of
// stars and one picture touches a few hundred kilobytes of a disc that holds
// many megabytes. It errs one way only: what it cannot keep track of makes the
// next clear a whole one, and so does the disc's state before anything was
// noted.
#pragma once

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "toolkit/numeric.h"
#include "toolkit/toolkit.h"

namespace orvella {

class DrawnOnDisc {
 public:
  // Room for `pixels` single pixels between two clears; never more is taken.
  explicit DrawnOnDisc(std::size_t pixels) { pixels_.reserve(pixels); }

  // A block drawn between x and x + w across and y and y + h down; a negative
  // size reaches the other way, as a mirroring stretch would draw it.
  void Block(num::Long x, num::Long y, num::Long w, num::Long h);
  void Pixel(num::Long x, num::Long y);
  // Leaves the disc as a black fill of (0, 0) to (disc_size, disc_size) would,
  // and starts noting afresh.
  void Clear(tk::PictureBox& disc, num::Long disc_size);

 private:
  static constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::max();

  bool everything_ = true;
  // The bounds of every block, right and bottom excluded; empty while left > right.
  std::int64_t left_ = kNone;
  std::int64_t top_ = kNone;
  std::int64_t right_ = -kNone;
  std::int64_t bottom_ = -kNone;
  std::vector<std::pair<num::Long, num::Long>> pixels_;
};

}  // namespace orvella
