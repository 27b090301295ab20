#include "toolkit/test/test_stretch_image.h"

namespace tk::test {

void TestStretchImage::Move(double left, double top, double width, double height) {
  log_.Add(Op::kImageMove, {left, top, width, height});
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
}

}  // namespace tk::test
