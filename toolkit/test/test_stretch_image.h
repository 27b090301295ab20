// An image control on the test backend: where the program put it, and the
// built-in picture it stretches over itself.
#pragma once

#include <string>

#include "toolkit/test/recorder.h"
#include "toolkit/toolkit.h"

namespace tk::test {

class TestStretchImage final : public StretchImage {
 public:
  // picture_size is the built-in picture's own size, 0 x 0 when there is none.
  TestStretchImage(Recorder& log, const StretchImageDesign& design,
                   std::pair<int, int> picture_size)
      : log_(log), design_(design), picture_size_(picture_size) {}
  void Move(double left, double top, double width, double height) override;

  const StretchImageDesign& Design() const { return design_; }
  std::pair<int, int> PictureSize() const { return picture_size_; }
  double Left() const { return left_; }
  double Top() const { return top_; }
  double Width() const { return width_; }
  double Height() const { return height_; }

 private:
  Recorder& log_;
  StretchImageDesign design_;
  std::pair<int, int> picture_size_;
  double left_ = 0;
  double top_ = 0;
  double width_ = 0;
  double height_ = 0;
};

}  // namespace tk::test
